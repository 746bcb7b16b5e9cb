// Test fixture: a fresh engine, data folder and game state per test, a log capture, and
// helpers to load a scene from JSON text and to run frames at the fixed step.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/type_info.h"

// Registers a component type that a test file defines (after its ENG_REGISTER_COMPONENT): the
// game's own types register through app::registerTypes, which knows nothing of tests.
#define TEST_REGISTER_COMPONENT(T)                                                                             \
  namespace {                                                                                                  \
  [[maybe_unused]] const bool testRegistered_##T = (::eng::Registry::addComponentType(T::staticType()), true); \
  }

namespace testing_support {

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> lines;     // every line, as "[level] text"
  std::vector<std::string> warnings;  // warning and error texts
  std::vector<std::string> infos;
  bool contains(const std::string& fragment) const;
  int count(const std::string& fragment) const;
  void clear();

 private:
  int id_;
};

// A temporary folder removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes `text` the scene named `name` (added to the build list) and loads it now.
  // Fails the test when the scene does not load.
  void loadScene(const std::string& text, const std::string& name = "Test");
  // Adds a scene to the build list without loading it.
  void addScene(const std::string& name, const std::string& text);
  // Uses the project's real assets and scenes (the build list of assets/scenes/build.json).
  void useGameScenes();

  void frames(int n) { engine->frames(n, step); }
  // One frame with the pointer at a canvas point in the given state.
  void pointer(eng::Vec2 at, bool pressed, bool held, bool released);
  // Runs frames until `s` seconds of (unscaled) time have passed.
  void seconds(float s);
  eng::GameObject* find(const std::string& path) { return eng::findByPath(path); }

  float step = 1.0f / 60;
  std::unique_ptr<TempDir> dataDir;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<LogCapture> log;

 private:
  std::vector<std::pair<std::string, std::string>> scenes_;
  bool gameScenes_ = false;
};

// Path of a file under tests/fixtures.
std::filesystem::path fixture(const std::string& relative);
// Whole file as text.
std::string readFile(const std::filesystem::path& p);

}  // namespace testing_support
