/*
 * Helpers without state of their own, called by the screens with the objects they act on.
 * ApplySoundSwitches() takes its switches from the shared SaveData, while ResumeTimeAndAudio()
 * changes the clock and the audio pause for the whole game, not for one screen.
 */
#include "framework/screen_steps.h"

#include <cmath>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "services/log_events.h"
#include "state/save_data.h"

namespace game::screen {

std::string CoinsText(int coins) { return coins <= 0 ? "000" : std::to_string(coins); }

eng::GameObject* Child(const eng::GameObject* parent, size_t index) { return parent ? parent->child(index) : nullptr; }

eng::Text* ChildText(const eng::GameObject* parent, size_t index) {
  eng::GameObject* c = Child(parent, index);
  return c ? c->getComponent<eng::Text>() : nullptr;
}

// Only switches sources off: one that is already disabled stays so even when the player's switch
// is on. The pointers in `effects` must not be null, as they are dereferenced.
void ApplySoundSwitches(const eng::Ref<eng::AudioSource>& music,
                        std::initializer_list<const eng::Ref<eng::AudioSource>*> effects) {
  const SaveData& data = SaveData::Instance();
  if (!data.isMusic) eng::refs::setEnabled(music, false);
  if (!data.isSound)
    for (const eng::Ref<eng::AudioSource>* s : effects) eng::refs::setEnabled(*s, false);
}

void ResumeTimeAndAudio() {
  eng::Time::setTimeScale(1);
  eng::AudioListener::setPause(false);
}

void Report(const std::string& name, const std::string& value) {
  eng::Log::info("event " + name + " / " + value);
  if (LogEvents* events = LogEvents::Instance()) events->Event(name, name, value);
}

std::string OwnSceneName(const eng::Component& component) {
  const eng::Scene* scene = component.gameObject().scene();
  return scene ? scene->name() : std::string();
}

void ShowLoadProgress(eng::Text* label, eng::Image* bar, float progress, bool barFollows) {
  // A progress of 0.455 shows as "45%". From 0.9 on the label is written again below, so "100%"
  // replaces this text within the same call.
  eng::refs::setText(label, std::to_string(static_cast<int>(std::floor(progress * 100))) + "%");
  if (barFollows) eng::refs::setFill(bar, progress);
  if (progress >= 0.9f) {
    eng::refs::setText(label, "100%");
    eng::refs::setFill(bar, 1);
  }
}

}  // namespace game::screen
