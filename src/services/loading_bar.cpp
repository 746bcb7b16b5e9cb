#include "services/loading_bar.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/io/assets.h"
#include "platform/io/reflection.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"

namespace game {

eng::Routine FillBarThenLoad(eng::Engine& engine, eng::Ref<eng::Image> bar, float seconds, std::string scene) {
  double fill = 0;  // summed in double so that N seconds of fixed steps reach exactly 1
  // The scene's file and pictures get ready while the bar fills.
  engine.scenes.prepare(scene);
  engine.backend().prepareScene(scene);
  eng::refs::setFill(bar, 0);
  while (fill < 1) {
    fill = seconds > 0 ? fill + static_cast<double>(eng::Time::deltaTime()) / seconds : 1.0;
    eng::refs::setFill(bar, static_cast<float>(fill));
    co_await eng::nextFrame();
  }
  // A scene whose art arrives after the start (the browser's shows) waits at a full bar,
  // then gets ready once more with its art there.
  if (!eng::Assets::packagesIn(scene)) {
    eng::Log::info("'" + scene + "' waits for its pictures to arrive");
    while (!eng::Assets::packagesIn(scene)) co_await eng::nextFrame();
    engine.scenes.prepare(scene);
    engine.backend().prepareScene(scene);
  }
  engine.scenes.loadScene(scene);
}

}  // namespace game

namespace game {

ENG_REGISTER_COMPONENT(SceneLoader)
void SceneLoader::reflect(eng::Reflect<SceneLoader>& r) {
  r.field("loadingPanel", &SceneLoader::loadingPanel).field("fillBar", &SceneLoader::fillBar);
  r.field("seconds", &SceneLoader::seconds);
  r.method("Load", &SceneLoader::Load);
}

void SceneLoader::Load(const std::string& scene) {
  if (loading_) return;
  loading_ = true;
  eng::refs::setActive(loadingPanel, true);
  startRoutine(FillBarThenLoad(engine(), fillBar, seconds, scene));
}

}  // namespace game
