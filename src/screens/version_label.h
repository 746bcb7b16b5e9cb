// Puts "Version x.y.z" (the build's eng::gameVersion()) into the label on its object, again
// when the language changes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace game {

class VersionLabel : public eng::Component {
  ENG_COMPONENT(VersionLabel)
 public:
  void awake() override;
  void update() override;

 private:
  unsigned long shownLanguage_ = 0;
};

}  // namespace game
