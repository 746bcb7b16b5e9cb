// The settings panel's "Privacy choices": the consent screen's question asked again, with the
// same two answers. The answer replaces the stored privacy choice (platform/sdk/privacy.h) at
// once; `status` tells the player which choice holds now.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/translate.h"
#include "platform/core/type_info.h"
#include "platform/ui/graphic.h"

namespace game {

class PrivacyChoices : public eng::Component {
  ENG_COMPONENT(PrivacyChoices)
 public:
  // Given to the label in English; the label shows them in the chosen language.
  static constexpr const char* kAgreed = eng::N_("You agreed to analytics and personalised ads.");
  static constexpr const char* kNotAgreed = eng::N_("You did not agree: no analytics, and ads are not personalised.");

  eng::Ref<eng::Text> status;

  void Yes();
  void No();
  void onEnable() override;

 private:
  void showStatus();
};

}  // namespace game
