/*
 * Gives each engine test a fresh engine with its own data folder and keeps the log lines for
 * assertions. SetUp builds these in order of dependency and installs a scene loader that looks
 * first at texts held in memory and then, once game scenes are switched on, at scene files. The
 * time and pointer helpers advance the engine by whole frames of one fixed step.
 */
#include "support/engine_fixture.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "app/register_types.h"
#include "app/runtime.h"
#include "platform/io/data_lock.h"
#include "platform/io/paths.h"
#include "platform/io/scene_file.h"

namespace testing_support {

LogCapture::LogCapture() {
  // The sink keeps a pointer to this object, so the destructor has to remove it by id_ before the
  // vectors are gone. Errors land in `warnings` too; only the tag in `lines` tells them apart.
  id_ = eng::Log::addSink([this](eng::LogLevel level, const std::string& line) {
    const char* tag = level == eng::LogLevel::Info ? "info" : level == eng::LogLevel::Warning ? "warning" : "error";
    lines.push_back(std::string("[") + tag + "] " + line);
    if (level == eng::LogLevel::Info)
      infos.push_back(line);
    else
      warnings.push_back(line);
  });
}

LogCapture::~LogCapture() { eng::Log::removeSink(id_); }

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int LogCapture::count(const std::string& fragment) const {
  int n = 0;
  for (auto& l : lines) n += l.find(fragment) != std::string::npos;
  return n;
}

void LogCapture::clear() {
  lines.clear();
  warnings.clear();
  infos.clear();
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("dressup-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken away rights on the folder, which would block its removal. The error code
  // keeps both calls from throwing out of the destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void EngineTest::SetUp() {
  app::registerTypes();
  eng::Log::setStderr(false);
  log = std::make_unique<LogCapture>();
  dataDir = std::make_unique<TempDir>();
  engine = std::make_unique<eng::Engine>();
  app::RuntimeOptions run;
  run.assetsDir = DRESSUP_SOURCE_ASSETS;
  run.dataDir = dataDir->path();
  app::setUpContext(*engine, run);
  ASSERT_TRUE(eng::DataLock::acquire(dataDir->path())) << "as the game does at start-up";
  engine->scenes.setLoader([this](const std::string& name, eng::Scene& into, std::string& error) {
    for (auto& [n, text] : scenes_)
      if (n == name) return eng::SceneFile::loadFromText(text, "scene " + name, into, error);
    if (gameScenes_) return eng::SceneFile::load(name, into, error);
    error = "no test scene named " + name;
    return false;
  });
}

void EngineTest::TearDown() {
  // The engine goes first, while its log capture and data folder still exist, and the lock is
  // released before the folder it was taken on is deleted.
  engine.reset();
  log.reset();
  eng::DataLock::release();
  dataDir.reset();
}

void EngineTest::addScene(const std::string& name, const std::string& text) {
  for (auto& s : scenes_)
    if (s.first == name) {
      // The name is on the build list already, so only the text changes, for the next load.
      s.second = text;
      return;
    }
  scenes_.emplace_back(name, text);
  auto list = engine->scenes.buildList();
  list.push_back(name);
  engine->scenes.setBuildList(list);
}

void EngineTest::loadScene(const std::string& text, const std::string& name) {
  addScene(name, text);
  ASSERT_TRUE(engine->scenes.loadSceneNow(name)) << (log->warnings.empty() ? "" : log->warnings.back());
}

void EngineTest::useGameScenes() {
  std::vector<std::string> names;
  std::string error;
  ASSERT_TRUE(eng::SceneFile::readBuildList(names, error)) << error;
  auto list = engine->scenes.buildList();
  for (auto& n : names) list.push_back(n);
  engine->scenes.setBuildList(list);
  gameScenes_ = true;
}

void EngineTest::seconds(float s) {
  // Rounds up to whole frames. The 1e-4 absorbs float error: 0.25 s may divide to 15.000001, which
  // must give 15 frames and not 16.
  int n = static_cast<int>(std::ceil(s / step - 1e-4));
  frames(n);
}

void EngineTest::pointer(eng::Vec2 at, bool pressed, bool held, bool released) {
  eng::Input& in = engine->input;
  in.pointer = at;
  in.pointerPressed = pressed;
  in.pointerHeld = held;
  in.pointerReleased = released;
  frames(1);
}

std::filesystem::path fixture(const std::string& relative) { return std::filesystem::path(DRESSUP_TEST_FIXTURES) / relative; }

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testing_support
