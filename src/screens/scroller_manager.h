// Puts a scrolling list back where it started each time it is shown again.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_info.h"

namespace game {

class ScrollerManager : public eng::Component {
  ENG_COMPONENT(ScrollerManager)
 public:
  void start() override;
  void onEnable() override;

 private:
  eng::Vec3 initialPosition_{};  // world position at start; zero until then
};

}  // namespace game
