// UTF-8 steps shared by text layout, text input and the screens that reveal text gradually.
#pragma once

#include <cstddef>

namespace eng {

// Bytes of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none (a stray
// continuation byte or an invalid lead), so a walk over any bytes always moves on.
constexpr size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace eng
