#include "platform/core/text_direction.h"

namespace eng {

bool textDirectionIsRightToLeft() { return false; }

}  // namespace eng
