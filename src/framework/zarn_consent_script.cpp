/*
 * Asks for consent before the splash scene loads. awake first lets settings replace the links and
 * the scene name, so start and the button handlers work with the final values. start then reads
 * the stored answer and either opens the dialog or moves straight on. Both buttons load
 * SplashScreen, but only Yes records consent.
 */
#include "framework/zarn_consent_script.h"

#include "platform/core/engine.h"
#include "platform/io/prefs.h"
#include "platform/io/reflection.h"
#include "platform/io/settings.h"
#include "platform/sdk/launcher.h"
#include "platform/ui/optional_refs.h"

namespace game {

ENG_REGISTER_COMPONENT(Zarn_ConsentScript)
void Zarn_ConsentScript::reflect(eng::Reflect<Zarn_ConsentScript>& r) {
  using T = Zarn_ConsentScript;
  r.field("PrivacyPolicyLink", &T::PrivacyPolicyLink).field("TermConditionsLink", &T::TermConditionsLink);
  r.field("SplashScreen", &T::SplashScreen).field("dialog", &T::dialog);
  r.method("Yes", &T::Yes).method("No", &T::No);
  r.method("openPrivacyPolicy", &T::openPrivacyPolicy).method("openTermPolicy", &T::openTermPolicy);
}

namespace {
void takeSetting(std::string& field, const char* key) {
  std::string value = eng::Settings::string(key);
  // A missing or empty setting leaves the scene's value in place.
  if (!value.empty()) field = value;
}
}  // namespace

void Zarn_ConsentScript::awake() {
  takeSetting(PrivacyPolicyLink, "consent.privacyPolicyLink");
  takeSetting(TermConditionsLink, "consent.termConditionsLink");
  takeSetting(SplashScreen, "consent.splashScene");
}

void Zarn_ConsentScript::start() {
  // Stores an explicit 0 on the first launch, so the key exists before the player has answered.
  if (!eng::Prefs::hasKey(kFirstTimeKey)) {
    eng::Prefs::setInt(kFirstTimeKey, 0);
    eng::Prefs::save();
  }
  if (eng::Prefs::getInt(kFirstTimeKey, 0) != 0) {
    // No serves a player who accepted earlier because it just closes the dialog and loads the
    // scene, leaving the stored answer untouched.
    No();
    return;
  }
  eng::refs::setActive(dialog, true);
}

void Zarn_ConsentScript::Yes() {
  eng::privacy::setConsent(true);
  engine().scenes.loadScene(SplashScreen);
  eng::refs::setActive(dialog, false);
}

void Zarn_ConsentScript::No() {
  eng::refs::setActive(dialog, false);
  engine().scenes.loadScene(SplashScreen);
}

void Zarn_ConsentScript::openPrivacyPolicy() { eng::openUrl(PrivacyPolicyLink); }
void Zarn_ConsentScript::openTermPolicy() { eng::openUrl(TermConditionsLink); }

}  // namespace game
