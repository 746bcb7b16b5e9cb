// Steps on scene references that a scene file may leave unset: each does nothing when its
// reference is empty, so a missing reference costs only its own step and the screen goes on.
#pragma once

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace eng::refs {

inline void setActive(const Ref<GameObject>& object, bool on) {
  if (GameObject* g = object.get()) g->setActive(on);
}
// Activates or deactivates the object that carries a component.
template <class C>
void setActive(const Ref<C>& component, bool on) {
  if (C* c = component.get()) c->gameObject().setActive(on);
}
inline bool activeInHierarchy(const Ref<GameObject>& object) {
  const GameObject* g = object.get();
  return g && g->activeInHierarchy();
}
// Enables or disables a component (a label, an audio source).
template <class C>
void setEnabled(const Ref<C>& component, bool on) {
  if (C* c = component.get()) c->setEnabled(on);
}

inline void setText(Text* label, const std::string& text) {
  if (label) label->text = text;
}
inline void setText(const Ref<Text>& label, const std::string& text) { setText(label.get(), text); }
// A text shown as it is, never looked up in a catalog: a name the player typed.
inline void setPlainText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) {
    t->translated = false;
    t->text = text;
  }
}
inline void setSprite(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
  if (Image* i = image.get()) i->sprite = sprite;
}
// Fills a bar to `amount` (0 to 1).
inline void setFill(Image* image, float amount) {
  if (image) image->setFillAmount(amount);
}
inline void setFill(const Ref<Image>& image, float amount) { setFill(image.get(), amount); }

// Plays or stops a sound or a particle effect.
template <class C>
void play(const Ref<C>& source) {
  if (C* s = source.get()) s->play();
}
template <class C>
void stop(const Ref<C>& source) {
  if (C* s = source.get()) s->stop();
}

}  // namespace eng::refs
