// Buttons that open the publisher's store pages and the privacy policy in the browser or
// the store application. The addresses are settings ("links.moreGames", "links.rateUs",
// "links.privacyPolicy").
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace game {

class Links : public eng::Component {
  ENG_COMPONENT(Links)
 public:
  void MoreGames();
  void RateUs();
  void PP();
};

// Opens the address held by a setting; a missing setting is logged and nothing opens.
bool OpenLinkSetting(const std::string& settingPath);

}  // namespace game
