#include "app/runtime.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/io/assets.h"
#include "platform/io/paths.h"
#include "platform/io/prefs.h"
#include "platform/io/scene_file.h"
#include "platform/io/settings.h"
#include "state/zarn_save_load.h"

namespace app {

std::unique_ptr<eng::Backend> makeBackend(const std::string& kind, bool drawEveryFrame);
std::unique_ptr<eng::InteractionSystem> makeInteraction();

std::unique_ptr<eng::Engine> createEngine(const RuntimeOptions& options) {
  if (options.quiet) eng::Log::setStderr(false);
  if (!options.assetsDir.empty()) eng::Assets::setRoot(options.assetsDir);
  if (options.dataDir) eng::Paths::setDataDir(*options.dataDir);
  game::Zarn_SaveLoad::ResetPath();
  eng::Prefs::reload();
  eng::Settings::reload();
  // Without a seed every launch draws differently (the first rival, its picture and dress).
  if (options.seed)
    eng::Random::seed(*options.seed);
  else
    eng::Log::info("random seed " + std::to_string(eng::Random::seedFromEntropy()) + " (from the system)");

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
