/*
 * Carries the comfort rows' controls into the shared accessibility options and back. Each handler
 * changes an option in memory and raises unsaved_; update later writes the options out in one go.
 * The two stepping handlers also call show to refresh the rows, while the volume handlers do not,
 * since the slider they read already stands at the new value.
 */
#include "screens/comfort_settings.h"

#include <cmath>
#include <iterator>
#include "platform/io/reflection.h"

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/core/translate.h"
#include "platform/io/accessibility_prefs.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "platform/ui/slider.h"

namespace game {

ENG_REGISTER_COMPONENT(ComfortSettings)
void ComfortSettings::reflect(eng::Reflect<ComfortSettings>& r) {
  using T = ComfortSettings;
  r.field("musicSlider", &T::musicSlider).field("soundSlider", &T::soundSlider);
  r.field("textSizeLabel", &T::textSizeLabel).field("motionOn", &T::motionOn).field("motionOff", &T::motionOff);
  r.method("MusicVolume", &T::MusicVolume).method("SoundVolume", &T::SoundVolume);
  r.method("TextSize", &T::TextSize).method("ReducedMotion", &T::ReducedMotion);
}

namespace {
// Rounds to the nearest whole percent, where a bare cast would cut 79.6 down to 79.
int percentOf(const eng::Slider& s) { return static_cast<int>(std::lround(s.value)); }
}  // namespace

void ComfortSettings::MusicVolume() {
  if (auto* s = musicSlider.get()) eng::access::options().musicVolume = percentOf(*s);
  eng::AudioListener::applyPlayerVolumes();
  unsaved_ = true;
}

void ComfortSettings::SoundVolume() {
  if (auto* s = soundSlider.get()) eng::access::options().soundVolume = percentOf(*s);
  eng::AudioListener::applyPlayerVolumes();
  unsaved_ = true;
}

// The search stops one short of the last size, so that size finds no successor and keeps the
// default, the first one: 125 goes to 150, and 150 goes back to 100.
void ComfortSettings::TextSize() {
  auto& o = eng::access::options();
  const int now = eng::access::validTextSize(o.textSize);
  int next = eng::access::kTextSizes[0];
  for (size_t i = 0; i + 1 < std::size(eng::access::kTextSizes); ++i)
    if (eng::access::kTextSizes[i] == now) next = eng::access::kTextSizes[i + 1];
  o.textSize = next;
  unsaved_ = true;
  show();
}

void ComfortSettings::ReducedMotion() {
  auto& o = eng::access::options();
  // Flips the player's own choice only.
  o.reducedMotionChosen = !o.reducedMotionChosen;
  unsaved_ = true;
  show();
}

void ComfortSettings::onEnable() { show(); }

void ComfortSettings::update() {
  // Waiting for the pointer to lift turns the many changes of one drag into a single save.
  if (!unsaved_ || engine().input.pointerHeld) return;
  unsaved_ = false;
  eng::AccessibilityPrefs::save();
}

void ComfortSettings::show() {
  const auto& o = eng::access::options();
  if (auto* s = musicSlider.get()) s->showValue(static_cast<float>(o.musicVolume));
  if (auto* s = soundSlider.get()) s->showValue(static_cast<float>(o.soundVolume));
  eng::refs::setText(textSizeLabel, eng::trf("{0} %", {std::to_string(eng::access::validTextSize(o.textSize))}));
  // The switch shows the player's own choice; a system that asks for less motion is followed
  // whatever it shows.
  eng::refs::setActive(motionOn, o.reducedMotionChosen);
  eng::refs::setActive(motionOff, !o.reducedMotionChosen);
}

}  // namespace game
