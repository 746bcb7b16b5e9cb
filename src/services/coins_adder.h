// The on-screen coin balance. A paying screen sets `addCoins` and then `addNow`; the count-up
// credits the amount to the progress record in `doItrations` steps 0.1 s (real time) apart,
// with a coin sound and animation, and saves at the end.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/routine/routine.h"

namespace eng {
class Text;
class AudioSource;
}  // namespace eng

namespace game {

class CoinsAdder : public eng::Component {
  ENG_COMPONENT(CoinsAdder)
 public:
  eng::Ref<eng::Text> coins;
  int totalCoins = 0;
  int addCoins = 0;
  int doItrations = 10;
  bool addNow = false;
  bool resetNow = false;
  eng::Ref<eng::AudioSource> coinSound;
  eng::Ref<eng::GameObject> coinsAnim;

  void ResetVlaues();
  eng::Routine CoinsAddition();

  void start() override;
  void update() override;
};

}  // namespace game
