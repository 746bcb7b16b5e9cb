/*
 * Fills a bar over several frames as a coroutine, then asks for the next scene.
 */
#include "framework/loading_bar.h"

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/ui/graphic.h"

namespace game {

eng::Routine FillBarThenLoad(eng::Ref<eng::Image> bar, float seconds, std::string scene) {
  float fill = 0;
  if (auto* b = bar.get()) b->setFillAmount(0);
  while (fill < 1) {
    // A duration of 0 or less fills the bar at once instead of dividing by it.
    fill = seconds > 0 ? fill + eng::Time::deltaTime() / seconds : 1.0f;
    if (auto* b = bar.get()) b->setFillAmount(fill);
    co_await eng::nextFrame();
  }
  eng::Engine::current().scenes.loadScene(scene);
}

}  // namespace game
