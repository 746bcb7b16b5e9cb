#include "services/bg_sound_controller.h"

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "platform/ui/audio_source.h"

namespace game {
namespace {
eng::Ref<BgSoundController> g_instance;
}

ENG_REGISTER_COMPONENT(BgSoundController)
void BgSoundController::reflect(eng::Reflect<BgSoundController>&) {}

BgSoundController* BgSoundController::Instance() { return g_instance.get(); }

void BgSoundController::awake() {
  if (g_instance && g_instance.get() != this) {
    // The surviving music keeps playing; this copy's tune must not sound for its last frame.
    for (auto* source : gameObject().getComponents<eng::AudioSource>()) {
      source->stop();
      source->setEnabled(false);
    }
    eng::destroy(&gameObject());
    return;
  }
  g_instance = this;
  eng::dontDestroyOnLoad(gameObject());
}

void BgSoundController::onDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

}  // namespace game
