#include "app/runtime.h"

#include <cstdlib>

#include "app/register_types.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/io/assets.h"
#include "platform/io/data_lock.h"
#include "platform/io/paths.h"
#include "platform/io/scene_file.h"
#include "platform/io/asset_loader.h"
#include "platform/core/player_notice_sink.h"
#include "platform/core/type_codec.h"
#include "platform/ui/notice.h"
#include "platform/ui/scene_drawer.h"

namespace app {

std::unique_ptr<eng::Backend> makeBackend(const RuntimeOptions& options);
std::unique_ptr<eng::InteractionSystem> makeInteraction();

void setUpContext(eng::Engine& engine, const RuntimeOptions& options) {
  if (!eng::Engine::exists() || &eng::Engine::current() != &engine) {
    eng::Log::error("setUpContext: the engine is not the current one; its context is left as it is");
    return;
  }
  // Everything else (the record, run state, preferences, settings, templates, the SDK
  // stand-ins) starts empty with the engine and loads from these folders when first used.
  if (!options.assetsDir.empty()) eng::Assets::setRoot(options.assetsDir);
  if (options.dataDir) eng::Paths::setDataDir(*options.dataDir);
  if (options.seed) eng::Random::seed(*options.seed);
  // What the kernel cannot know of the layers above it: how asset fields load their files,
  // how the renderers draw the scenes (through the user interface's commands) and where
  // notices to the player appear.
  eng::detail::setAssetLoader(&eng::io::loadAsset);
  eng::setSceneDrawer(&eng::drawScenes);
  eng::setPlayerNoticeSink(&eng::PlayerNotice::show);
}

std::unique_ptr<eng::Engine> createEngine(const RuntimeOptions& options) {
  registerTypes();
  if (options.quiet) eng::Log::setStderr(false);
  auto engine = std::make_unique<eng::Engine>();
  setUpContext(*engine, options);
  // Without a seed every launch draws differently (the first rival, its picture and dress).
  if (!options.seed) eng::Log::info("random seed " + std::to_string(eng::Random::seedFromEntropy()) + " (from the system)");
  // One copy of the game per data folder, settled before anything in it is read or written.
  std::string busy;
  if (!eng::DataLock::acquire(eng::Paths::persistentDataPath(), &busy)) {
    eng::Log::error(busy);
    return nullptr;
  }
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
  engine->scenes.setPreparer([](const std::string& name) { eng::SceneFile::prepare(name); });
  engine->setBackend(makeBackend(options));
  engine->setInteraction(makeInteraction());
  return engine;
}

bool displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace app
