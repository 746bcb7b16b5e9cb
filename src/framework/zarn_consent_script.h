// The consent screen shown before the splash scene. Accepting is remembered in the
// preference store under "IsFirstTime" (1) and skips the dialog on later launches;
// declining only closes it for this launch. Either answer loads the splash scene. The same
// stored answer is the player's privacy choice (platform/sdk/privacy.h), which the settings
// panel can change later.
//
// The two document addresses and the splash scene's name are settings
// ("consent.privacyPolicyLink", "consent.termConditionsLink", "consent.splashScene"); a
// setting that is present replaces the scene's value when the screen is created.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/sdk/privacy.h"

namespace game {

class Zarn_ConsentScript : public eng::Component {
  ENG_COMPONENT(Zarn_ConsentScript)
 public:
  // Preference key: 0 = no consent recorded, 1 = the player accepted.
  static constexpr const char* kFirstTimeKey = eng::privacy::kConsentKey;

  std::string PrivacyPolicyLink;
  std::string TermConditionsLink;
  std::string SplashScreen = "SplashScreen";
  eng::Ref<eng::GameObject> dialog;

  void Yes();
  void No();
  void openPrivacyPolicy();
  void openTermPolicy();

  void awake() override;
  void start() override;
};

}  // namespace game
