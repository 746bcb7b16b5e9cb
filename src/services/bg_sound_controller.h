// Keeps the background-music object alive and unique across scene loads: the first one
// survives, a later one destroys its own object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace game {

class BgSoundController : public eng::Component {
  ENG_COMPONENT(BgSoundController)
 public:
  static BgSoundController* Instance();
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
