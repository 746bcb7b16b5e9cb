#include "screens/sound_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/reflection.h"
#include "platform/ui/optional_refs.h"

namespace game {

eng::Ref<SoundManager> SoundManager::instance;

ENG_REGISTER_COMPONENT(SoundManager)
void SoundManager::reflect(eng::Reflect<SoundManager>& r) {
  r.field("uIElements", &SoundManager::uIElements);
  r.method("PauseSound", &SoundManager::PauseSound);
  r.method("SoundPlay", &SoundManager::SoundPlay);
}

void SoundManager::awake() {
  if (!instance) instance = this;
}

using eng::refs::setActive;

void SoundManager::PauseSound() {
  allAudioSources.clear();
  for (eng::AudioSource* s : eng::findObjectsOfType<eng::AudioSource>()) allAudioSources.emplace_back(s);
  // The buttons switch inside the loop: with no source in the scenes they stay as they are.
  for (auto& ref : allAudioSources) {
    eng::AudioSource* s = ref.get();
    if (!s) continue;
    if (s->gameObject().tag != "bg") s->stop();
    eng::Log::info("a");
    setActive(uIElements.VolumeONButton, true);
    setActive(uIElements.VolumeOFFButton, false);
  }
}

void SoundManager::SoundPlay() {
  // Before any silencing there is no list, and nothing to turn on.
  for (auto& ref : allAudioSources) {
    eng::AudioSource* s = ref.get();
    if (!s) continue;  // removed since it was silenced
    s->play();
    setActive(uIElements.VolumeOFFButton, true);
    setActive(uIElements.VolumeONButton, false);
  }
}

}  // namespace game
