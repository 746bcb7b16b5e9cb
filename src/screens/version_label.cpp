/*
 * The text is written on awake, and update calls awake again when the catalog generation changes,
 * so awake must stay repeatable.
 */
#include "screens/version_label.h"

#include "platform/core/translate.h"
#include "platform/core/version.h"
#include "platform/io/reflection.h"
#include "platform/ui/graphic.h"

namespace game {

ENG_REGISTER_COMPONENT(VersionLabel)
void VersionLabel::reflect(eng::Reflect<VersionLabel>&) {}

void VersionLabel::awake() {
  // Stored even when the object has no Text, so update does not retry every frame.
  shownLanguage_ = eng::catalogGeneration();
  if (auto* t = gameObject().getComponent<eng::Text>()) t->text = eng::trf("Version {0}", {eng::gameVersion()});
}

void VersionLabel::update() {
  if (eng::catalogGeneration() != shownLanguage_) awake();
}

}  // namespace game
