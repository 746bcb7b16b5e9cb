// Small steps on optional scene references, each skipped when its reference is unset: the
// show screens use them so that a missing reference costs only its own step.
#pragma once

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"

namespace game::ops {

inline void setActive(const eng::Ref<eng::GameObject>& obj, bool on) {
  if (auto* g = obj.get()) g->setActive(on);
}
// Activates or deactivates the object that carries a component.
template <class C>
void setActive(const eng::Ref<C>& component, bool on) {
  if (auto* c = component.get()) c->gameObject().setActive(on);
}
inline bool activeInHierarchy(const eng::Ref<eng::GameObject>& obj) {
  auto* g = obj.get();
  return g && g->activeInHierarchy();
}
inline void setText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (auto* t = label.get()) t->text = text;
}
inline void setSprite(const eng::Ref<eng::Image>& image, const std::shared_ptr<eng::Sprite>& sprite) {
  if (auto* i = image.get()) i->sprite = sprite;
}
inline void play(const eng::Ref<eng::AudioSource>& source) {
  if (auto* s = source.get()) s->play();
}

}  // namespace game::ops
