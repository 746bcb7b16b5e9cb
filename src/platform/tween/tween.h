// The tween library: move, rotate and scale an object over time with easing, looping and a
// delay, requested with named parameters like
//
//   tween::moveTo(obj, tween::Args().set("x", 0).set("y", -500).set("z", -900)
//                                   .set("time", 0.5f).set("islocal", true));
//
// Parameter names, ease names and loop names match without regard to case.
// Parameters: x, y, z (target; a missing axis keeps its value), time (seconds, default 1),
// islocal (default false), easetype (linear, spring, easeOutBack, easeInBack, easeInBounce,
// easeOutBounce, easeOutElastic, easeInElastic; default linear), looptype (none, loop,
// pingPong; default none), ignoretimescale (default false), delay (seconds before the first
// run and before every repetition), rotation (for rotate-to: degrees of whole extra turns,
// rounded to a multiple of 360, e.g. 360 adds one full turn about every axis whose target is
// not 0, or about z when all are 0).
//
// Targets: move-to a position (local with islocal, else world), rotate-to Euler angles in
// degrees (local with islocal, else world, where only z adds up along the parents), scale-to
// a local scale. The start value is taken when the first run begins (after the first delay).
// An unknown ease or loop name or a parameter of the wrong type is an error naming it: the
// request is refused and nothing moves. Unknown parameter names are logged and ignored.
//
// Rules:
// - A new move on an object replaces a move still running on it (the same for rotate and
//   scale); tweens of different kinds run side by side.
// - `loop` snaps back to the start and runs again; `pingPong` runs the same curve backwards
//   on the way back. A delay changed on a running tween takes effect at its next repetition.
// - At the end of its time a tween puts the object exactly on the target.
// - Tweens on scaled time stop while the time scale is 0; with ignoretimescale they run on
//   real time. A tween whose object is destroyed ends with it; tweens keep running while
//   their object is inactive.
// - Under reduced motion (core/accessibility.h, as it is when the tween is requested) a
//   single run waits its delay, then puts the object on the target at once and fades it in
//   over access::kFadeSeconds of real time; a looping or ping-pong tween keeps its object still.
// - A tween requested in a frame first advances in the next frame's tween step, so a move of
//   0.5 s requested now arrives 0.5 s of game time later.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class GameObject;
}

namespace eng::tween {

using Value = std::variant<float, bool, std::string, Vec3>;

// Named tween parameters.
class Args {
 public:
  Args& set(std::string name, Value v);
  Args& set(std::string name, double v) { return set(std::move(name), Value(static_cast<float>(v))); }
  Args& set(std::string name, int v) { return set(std::move(name), Value(static_cast<float>(v))); }
  Args& set(std::string name, const char* v) { return set(std::move(name), Value(std::string(v))); }
  Args& set(std::string name, bool v) { return set(std::move(name), Value(v)); }
  Args& set(std::string name, const std::string& v) { return set(std::move(name), Value(v)); }
  Args& set(std::string name, Vec3 v) { return set(std::move(name), Value(v)); }
  // Looks a parameter up without regard to case.
  const Value* find(std::string_view name) const;
  float number(std::string_view name, float fallback) const;
  bool flag(std::string_view name, bool fallback) const;
  std::string text(std::string_view name, std::string_view fallback) const;
  // Every parameter in the order it was first set.
  const std::vector<std::pair<std::string, Value>>& values() const { return values_; }

 private:
  std::vector<std::pair<std::string, Value>> values_;
};

enum class Kind { Move, Rotate, Scale };
enum class Loop { None, Loop, PingPong };

// Parameter, curve and loop names match without regard to (ASCII) case.
bool sameText(std::string_view a, std::string_view b);

// Standard easing curves on 0..1.
enum class Ease { Linear, Spring, EaseOutBack, EaseInBack, EaseInBounce, EaseOutBounce, EaseOutElastic, EaseInElastic };
// Parses an ease name without regard to case; false when unknown.
bool parseEase(std::string_view name, Ease& out);
bool parseLoop(std::string_view name, Loop& out);
// Evaluates a curve at t in 0..1 (0 gives 0, 1 gives 1; t outside is clamped).
float evaluate(Ease ease, float t);
// The canonical name of a curve or loop mode ("easeOutBack", "pingPong").
const char* easeName(Ease ease);
const char* loopName(Loop loop);

// A running tween as seen from outside.
struct Info {
  uint64_t id = 0;
  Kind kind = Kind::Move;
  const char* type() const { return kind == Kind::Move ? "move" : kind == Kind::Rotate ? "rotate" : "scale"; }
};

// Requests; each returns the tween's id, or 0 (with a logged error) when the request is bad.
uint64_t moveTo(GameObject& target, const Args& args);
uint64_t rotateTo(GameObject& target, const Args& args);
uint64_t scaleTo(GameObject& target, const Args& args);

// Tweens running on an object, oldest first.
std::vector<Info> tweensOn(const GameObject& target);
// Sets the pause before the next repetition of a running tween; false when it is gone.
// A pause already in progress keeps its length.
bool setDelay(uint64_t id, float delay);
// The pause a running tween waits before its next repetition; -1 when it is gone.
float delayOf(uint64_t id);
// Stops every tween on an object, or one tween.
void stopAll(const GameObject& target);
void stop(uint64_t id);
bool isRunning(uint64_t id);
// How far an object (with its parents) has faded in after a cut made under reduced motion:
// 1 when nothing fades.
float fadeOf(const GameObject& target);

// Owned by the engine; advances every tween once per frame.
class Runner {
 public:
  Runner();
  ~Runner();
  void tick(float scaledDelta, float unscaledDelta);
  void clear();
  struct Tween;
  std::vector<std::unique_ptr<Tween>>& tweens() { return tweens_; }
  // Adds a tween (it first advances in the next tick) and returns its id.
  uint64_t add(std::unique_ptr<Tween> t);
  // The running tween with that id, or nullptr.
  Tween* find(uint64_t id);
  // Starts (or restarts) the fade-in of an object cut into place.
  void fadeIn(GameObject& g);
  float fadeOf(const GameObject& g) const;

 private:
  struct Fade {
    Ref<GameObject> object;
    double left = 0;  // seconds of real time
  };
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<Fade> fades_;
  uint64_t nextId_ = 1;
};

}  // namespace eng::tween
