// Shows and hides the object it sits on, for buttons that open and close panels and
// dialogs in scene data ({"target": "/Canvas/Help", "component": "PanelSwitch", "method": "Show"}).
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace game {

class PanelSwitch : public eng::Component {
  ENG_COMPONENT(PanelSwitch)
 public:
  void Show();
  void Hide();
  void Toggle();
};

}  // namespace game
