// The direction the chosen language reads in. Rows laid out in reading order (the keyboard
// focus order among them) run from the right when it reads right to left.
#pragma once

namespace eng {

// True while the chosen language reads right to left (Arabic).
bool textDirectionIsRightToLeft();

}  // namespace eng
