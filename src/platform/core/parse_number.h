// Numbers from outside text (files, driver lines) without exceptions: the whole text must be
// one number that fits the type, else the parse fails and `out` is left as it was.
//
//   parseNumber("42", i)      true      parseNumber("4x", i)    false (trailing text)
//   parseNumber(".", f)       false     parseNumber("1e60", f)  false (does not fit a float)
//
// A leading '+' is accepted; white space, hexadecimal and (for floats) inf and nan are not.
#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace eng {

template <class T>
bool parseNumber(std::string_view text, T& out) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return false;
  T v{};
  const char* end = text.data() + text.size();
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>)
    r = std::from_chars(text.data(), end, v, std::chars_format::general);
  else
    r = std::from_chars(text.data(), end, v);
  if (r.ec != std::errc{} || r.ptr != end) return false;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace eng
