// RectMask2D: the object's descendants are drawn clipped to its layout rectangle, and a
// press outside that rectangle does not reach them (a wardrobe strip shows and answers only
// the items inside it). Masks nest: a descendant of two masks is clipped to both.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_info.h"

namespace eng {

class RectMask2D : public Component {
  ENG_COMPONENT(RectMask2D)
};

}  // namespace eng
