// Small steps shared by the framework's selection, gameplay and store screens: optional
// scene references used safely, the coin label, the analytics report and the loading
// progress display.
#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace game::screen {

// "000" for a balance of 0 or less, otherwise its decimal digits.
std::string CoinsText(int coins);

// Shows or hides an object (nothing when the reference is missing).
void SetActive(const eng::Ref<eng::GameObject>& object, bool on);
// Shows or hides the object of a component.
template <class C>
void SetActive(const eng::Ref<C>& component, bool on) {
  if (C* c = component.get()) c->gameObject().setActive(on);
}
// Enables or disables a component (a label, an audio source).
template <class C>
void SetEnabled(const eng::Ref<C>& component, bool on) {
  if (C* c = component.get()) c->setEnabled(on);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text);
void SetText(eng::Text* label, const std::string& text);
// Fills a bar to `amount` (0 to 1).
void SetFill(eng::Image* image, float amount);
void SetFill(const eng::Ref<eng::Image>& image, float amount);
void Play(const eng::Ref<eng::AudioSource>& source);
void Stop(const eng::Ref<eng::AudioSource>& source);

// The label on the child `index` of `parent`, or nullptr.
eng::Text* ChildText(const eng::GameObject* parent, size_t index);
eng::GameObject* Child(const eng::GameObject* parent, size_t index);

// Time scale 1 and global audio un-paused: how every framework screen starts.
void ResumeTimeAndAudio();

// Reports an analytics event through LogEvents, with the same text as scene name and identifier.
void Report(const std::string& name, const std::string& value);

// Requests an interstitial through the framework's ad facade (Zarn_AdsManager).
void ShowInterstitial(int sequenceID, const std::string& sceneName);

// One frame of a loading display: the percentage rounded down with "%", "100%" and a full
// bar from 0.9 on. With barFollows the bar also shows the progress before that point.
void ShowLoadProgress(eng::Text* label, eng::Image* bar, float progress, bool barFollows);

}  // namespace game::screen
