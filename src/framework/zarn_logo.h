// Marks the splash screen's logo object; it has no fields and no behaviour of its own.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace game {

class Zarn_Logo : public eng::Component {
  ENG_COMPONENT(Zarn_Logo)
};

}  // namespace game
