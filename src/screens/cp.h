// Buttons that open the store pages of the publisher's two promoted games (settings
// "links.cp1" and "links.cp2").
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace game {

class Cp : public eng::Component {
  ENG_COMPONENT(Cp)
 public:
  void CP1();
  void CP2();
};

}  // namespace game
