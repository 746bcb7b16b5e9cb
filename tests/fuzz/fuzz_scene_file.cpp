// Any bytes as a scene file: loading either builds the scene or fails with a message, and
// never crashes. A scene that loads is then run: its objects wake, start and update for a
// few frames (logic only, nothing drawn, data in a folder of its own), and that never
// crashes either. Templates come from the game's own assets.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/register_types.h"
#include "app/runtime.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/paths.h"
#include "platform/io/scene_file.h"

namespace {

// A data folder for this process, removed at exit.
const std::filesystem::path& dataDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "dressup-fuzz-scene-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    if (!made) __builtin_trap();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dataDir(), ec);
    });
    return std::filesystem::path(made);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    eng::Log::setStderr(false);
    app::registerTypes();
    return true;
  }();
  (void)once;
  std::string text(reinterpret_cast<const char*>(data), size);
  {
    eng::Engine engine;
    app::setUpContext(engine, {});  // the asset loader and the scene drawer
    eng::Scene scene("Fuzz", 0);
    std::string error;
    bool ok = eng::SceneFile::loadFromText(text, "fuzz.json", scene, error);
    if (!ok && error.empty()) __builtin_trap();  // a failure always says why
    if (!ok) return 0;
  }
  // Every input starts from a new game: a fresh engine has a fresh run context.
  eng::Engine engine;
  eng::Paths::setDataDir(dataDir());
  engine.scenes.setBuildList({"Fuzz"});
  engine.scenes.setLoader([&text](const std::string& name, eng::Scene& into, std::string& error) {
    if (name != "Fuzz") {
      error = "only the fuzzed scene is here";
      return false;
    }
    return eng::SceneFile::loadFromText(text, "fuzz.json", into, error);
  });
  if (!engine.scenes.loadSceneNow("Fuzz")) return 0;  // a component refused to wake (it says why in the log)
  engine.frames(3, 1.0f / 60);
  engine.frames(2, 0.5f);  // timers and waits of a second or so
  return 0;
}
