/*
 * Either answer is stored first, and the label is then written from what the privacy store
 * reports, not from the button pressed. Enabling the panel refreshes the label the same way.
 */
#include "screens/privacy_choices.h"

#include "platform/io/reflection.h"
#include "platform/sdk/privacy.h"

namespace game {

ENG_REGISTER_COMPONENT(PrivacyChoices)
void PrivacyChoices::reflect(eng::Reflect<PrivacyChoices>& r) {
  r.field("status", &PrivacyChoices::status);
  r.method("Yes", &PrivacyChoices::Yes).method("No", &PrivacyChoices::No);
}

void PrivacyChoices::Yes() {
  eng::privacy::setConsent(true);
  showStatus();
}

void PrivacyChoices::No() {
  eng::privacy::setConsent(false);
  showStatus();
}

void PrivacyChoices::onEnable() { showStatus(); }

void PrivacyChoices::showStatus() {
  // Without a label the answer still counts; just the text is skipped.
  if (eng::Text* t = status.get()) t->text = eng::privacy::consented() ? kAgreed : kNotAgreed;
}

}  // namespace game
