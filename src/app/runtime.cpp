#include "app/runtime.h"

#include <cstdlib>

#include "app/register_types.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/io/assets.h"
#include "platform/io/data_lock.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/io/scene_file.h"
#include "platform/io/settings.h"
#include "state/zarn_save_load.h"

namespace app {

std::unique_ptr<eng::Backend> makeBackend(const std::string& kind, bool drawEveryFrame);
std::unique_ptr<eng::InteractionSystem> makeInteraction();

std::unique_ptr<eng::Engine> createEngine(const RuntimeOptions& options) {
  registerTypes();
  if (options.quiet) eng::Log::setStderr(false);
  if (!options.assetsDir.empty()) eng::Assets::setRoot(options.assetsDir);
  if (options.dataDir) eng::Paths::setDataDir(*options.dataDir);
  // One copy of the game per data folder, settled before anything in it is read or written.
  std::string busy;
  if (!eng::DataLock::acquire(eng::Paths::persistentDataPath(), &busy)) {
    eng::Log::error(busy);
    return nullptr;
  }
  game::Zarn_SaveLoad::ResetPath();
  eng::Prefs::reload();
  eng::Settings::reload();
  if (options.seed) eng::Random::seed(*options.seed);

  auto engine = std::make_unique<eng::Engine>();
  std::vector<std::string> names;
  std::string error;
  if (!eng::SceneFile::readBuildList(names, error)) {
    eng::Log::error(error);
    return nullptr;
  }
  engine->scenes.setBuildList(names);
  engine->scenes.setLoader([](const std::string& name, eng::Scene& into, std::string& err) {
    return eng::SceneFile::load(name, into, err);
  });
  engine->setBackend(makeBackend(options.backend, options.drawEveryFrame));
  engine->setInteraction(makeInteraction());
  return engine;
}

bool displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace app
