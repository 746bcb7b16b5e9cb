// UTF-8 steps shared by text layout, text input and the screens that reveal text gradually.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// The code point at `i` of `s`, moving `i` past it; U+FFFD for a broken sequence.
inline char32_t utf8Decode(std::string_view s, size_t& i) {
  auto lead = static_cast<unsigned char>(s[i]);
  size_t len = utf8Length(lead) < s.size() - i ? utf8Length(lead) : s.size() - i;
  char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      i += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += len;
  return (len == 1 && lead >= 0x80) ? 0xFFFD : cp;
}

// Appends the UTF-8 bytes of `cp`.
inline void utf8Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace eng
