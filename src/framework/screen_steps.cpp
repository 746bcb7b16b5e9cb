#include "framework/screen_steps.h"

#include <cmath>

#include "ads/zarn_ads_manager.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "screens/log_events.h"

namespace game::screen {

std::string CoinsText(int coins) { return coins <= 0 ? "000" : std::to_string(coins); }

void SetActive(const eng::Ref<eng::GameObject>& object, bool on) {
  if (eng::GameObject* g = object.get()) g->setActive(on);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) { SetText(label.get(), text); }

void SetText(eng::Text* label, const std::string& text) {
  if (label) label->text = text;
}

void SetFill(eng::Image* image, float amount) {
  if (image) image->setFillAmount(amount);
}

void SetFill(const eng::Ref<eng::Image>& image, float amount) { SetFill(image.get(), amount); }

void Play(const eng::Ref<eng::AudioSource>& source) {
  if (eng::AudioSource* s = source.get()) s->play();
}

void Stop(const eng::Ref<eng::AudioSource>& source) {
  if (eng::AudioSource* s = source.get()) s->stop();
}

eng::GameObject* Child(const eng::GameObject* parent, size_t index) { return parent ? parent->child(index) : nullptr; }

eng::Text* ChildText(const eng::GameObject* parent, size_t index) {
  eng::GameObject* c = Child(parent, index);
  return c ? c->getComponent<eng::Text>() : nullptr;
}

void ResumeTimeAndAudio() {
  eng::Time::setTimeScale(1);
  eng::AudioListener::setPause(false);
}

void Report(const std::string& name, const std::string& value) {
  eng::Log::info("event " + name + " / " + value);
  if (LogEvents* events = LogEvents::Instance()) events->Event(name, name, value);
}

void ShowInterstitial(int sequenceID, const std::string& sceneName) {
  Zarn_AdsManager::ShowInterstitial(sequenceID, sceneName);
}

void ShowLoadProgress(eng::Text* label, eng::Image* bar, float progress, bool barFollows) {
  SetText(label, std::to_string(static_cast<int>(std::floor(progress * 100))) + "%");
  if (barFollows) SetFill(bar, progress);
  if (progress >= 0.9f) {
    SetText(label, "100%");
    SetFill(bar, 1);
  }
}

}  // namespace game::screen
