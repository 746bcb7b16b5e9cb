// Small steps shared by the framework's selection, gameplay and store screens: the coin
// label, child lookups, the analytics report and the loading progress display. Steps on
// references that may be unset are in platform/ui/optional_refs.h.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "platform/core/object.h"

namespace eng {
class AudioSource;
class Component;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game::screen {

// "000" for a balance of 0 or less, otherwise its decimal digits.
std::string CoinsText(int coins);

// The label on the child `index` of `parent`, or nullptr.
eng::Text* ChildText(const eng::GameObject* parent, size_t index);
eng::GameObject* Child(const eng::GameObject* parent, size_t index);

// The player's sound switches applied to a screen: with music off its music source is
// disabled, with sound off every effect source.
void ApplySoundSwitches(const eng::Ref<eng::AudioSource>& music,
                        std::initializer_list<const eng::Ref<eng::AudioSource>*> effects);

// Time scale 1 and global audio un-paused: how every framework screen starts.
void ResumeTimeAndAudio();

// Reports an analytics event through LogEvents, with the same text as scene name and identifier.
void Report(const std::string& name, const std::string& value);

// The name of the scene a component's object belongs to ("" while it belongs to none).
std::string OwnSceneName(const eng::Component& component);

// One frame of a loading display: the percentage rounded down with "%", "100%" and a full
// bar from 0.9 on. With barFollows the bar also shows the progress before that point.
void ShowLoadProgress(eng::Text* label, eng::Image* bar, float progress, bool barFollows);

// Hides `button` and closes up its row (its siblings at the same height): the active ones
// keep their spacing and are centred again where the row was, so no gap shows.
void HideAndCloseUpRow(eng::GameObject& button);

}  // namespace game::screen
