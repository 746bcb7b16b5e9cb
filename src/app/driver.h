// The automation driver: plain commands, one per line, each answered with one JSON line.
//
//   {"ok":true}                      the command did what it says
//   {"ok":true,"value":...}          ... and this is what it read
//   {"ok":false,"error":"..."}       it failed (the run goes on; the process exits 1 at the end)
//
// Addresses:
//   /Root/Child/Grandchild          an object by path in the loaded scenes
//   /Root/Child.Image.color         a component of that object and a field path in it
//   @Type.field.sub[3].field        the first component of that type in the loaded scenes
//                                   (an active one when there is one), then a field path
//   @SaveData.Coins, @GameManager.selectedmode   the single plain records
// A reference field leads on to what it refers to; a component stands for its object where
// an object is meant.
//
// Commands (`#` starts a comment) are listed, each with what it does, in one table
// (app/driver_commands.h); `help` answers its forms.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/frame_pacer.h"
#include "platform/core/engine.h"
#include "platform/core/json.h"
#include "platform/core/type_info.h"

namespace app {

// A command failure; its message becomes the answer's "error".
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What an address names.
struct Target {
  const eng::TypeInfo* type = nullptr;  // type of the value at `value`
  void* value = nullptr;
  eng::GameObject* object = nullptr;    // the object the value belongs to, when there is one
  eng::Component* component = nullptr;  // the component, when the address names one
  // Element of a list of bools (no address of its own).
  const eng::TypeInfo* boolListType = nullptr;
  size_t boolIndex = 0;
  // Trailing method name, for `call`.
  std::string method;
  void* methodSelf = nullptr;
  const eng::TypeInfo* methodType = nullptr;
};

class Driver {
 public:
  Driver(eng::Engine& engine, float step);

  // Runs one line; returns the answer (no newline). Blank and comment lines return null.
  eng::Json run(const std::string& line);
  // Runs every line of a stream, writing one answer per command line.
  void runAll(std::istream& in, std::ostream& out);

  bool anyFailed() const { return failed_; }
  bool quitRequested() const { return quit_; }
  float step() const { return step_; }
  eng::Engine& engine() { return engine_; }

  // Resolves an address (throws DriverError with a clear message).
  Target resolve(const std::string& address, bool allowMethod = false);
  // The object an address names (a component's object; a reference's target).
  eng::GameObject& objectOf(const std::string& address);
  // Runs frames until `seconds` of real time have passed.
  void advance(float seconds);
  // Runs one frame (or n) at the fixed step; paced to the clock when pacing is on.
  void runFrame();
  void runFrames(int n);
  // Paces the frames the commands run to `hz` a second of the machine's clock, as a window
  // shows them (0: off, frames run as fast as they can). Game time still moves by the step.
  void setPacing(double hz) { pacer_ = hz > 0 ? std::optional<FramePacer>(FramePacer(hz)) : std::nullopt; }
  // Runs one frame with the pointer at a canvas point in the given state.
  void pointerFrame(eng::Vec2 at, bool pressed, bool held, bool released);
  // Presses and releases at a canvas point (two frames).
  void tapAt(eng::Vec2 at);
  // Presses at `from`, moves to `to` over `steps` frames and releases there.
  void dragAlong(eng::Vec2 from, eng::Vec2 to, int steps);
  // A command's numeric argument (throws "COMMAND: 'WORD' is not a number").
  static float number(const std::string& word, const std::string& command);
  // Largest number of frames one command may run (frames, wait); bounded runs for fuzzing.
  void setFrameLimit(int frames) { frameLimit_ = frames; }

  int frameLimit() const { return frameLimit_; }
  // Stops the run after the current command.
  void requestQuit() { quit_ = true; }

  // A command: fn(driver, arguments after the command word, rest of line) -> value or null.
  using Command = std::function<eng::Json(Driver&, const std::vector<std::string>&, const std::string&)>;

  // Splits a command line into words; double-quoted words keep their spaces (and quotes),
  // brackets and braces keep JSON values together.
  static std::vector<std::string> split(const std::string& line);
  // A word as JSON: valid JSON as it is, anything else as a string.
  static eng::Json wordValue(const std::string& word);
  // Text after the first `n` words of a line, trimmed.
  static std::string restAfter(const std::string& line, size_t n);
  // What an address names, as JSON: an object with its components, a reference as what it
  // refers to, a value as itself (null for a reference that is not set).
  static eng::Json valueOf(const Target& t);

 private:
  // Runs a command from the table (app/driver_commands.cpp).
  eng::Json dispatch(const std::vector<std::string>& words, const std::string& line);
  eng::Engine& engine_;
  float step_;
  bool failed_ = false;
  bool quit_ = false;
  int frameLimit_ = 10000000;
  std::optional<FramePacer> pacer_;
};

}  // namespace app
