/*
 * Each button handler passes one fixed settings path to a shared helper, which reads the address
 * and hands it to the platform to open. The handlers ignore the returned bool, so a press without
 * an address leaves just a warning in the log.
 */
#include "screens/links.h"

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "platform/io/settings.h"
#include "platform/sdk/launcher.h"

namespace game {

ENG_REGISTER_COMPONENT(Links)
void Links::reflect(eng::Reflect<Links>& r) {
  r.method("MoreGames", &Links::MoreGames);
  r.method("RateUs", &Links::RateUs);
  r.method("PP", &Links::PP);
}

bool OpenLinkSetting(const std::string& settingPath) {
  std::string url = eng::Settings::string(settingPath);
  if (url.empty()) {
    ENG_WARN("Links", "no address is set for " + settingPath);
    return false;
  }
  return eng::openUrl(url);
}

void Links::MoreGames() { OpenLinkSetting("links.moreGames"); }
void Links::RateUs() { OpenLinkSetting("links.rateUs"); }
void Links::PP() { OpenLinkSetting("links.privacyPolicy"); }

}  // namespace game
