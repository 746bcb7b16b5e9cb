// Numbers from outside text (files, driver lines) without exceptions: the whole text must be
// one number that fits the type, else the parse fails and `out` is left as it was.
//
//   parseNumber("42", i)      true      parseNumber("4x", i)    false (trailing text)
//   parseNumber(".", f)       false     parseNumber("1e60", f)  false (does not fit a float)
//
// A leading '+' is accepted; white space, hexadecimal and (for floats) inf and nan are not.
#pragma once

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace eng {

namespace detail {
// A decimal number in the form [-]digits[.digits][(e|E)[+|-]digits], at least one digit
// before the exponent; anything else (inf, nan, hexadecimal, spaces) is refused.
inline bool decimalSyntax(std::string_view t) {
  size_t i = 0, n = t.size();
  auto digits = [&] {
    size_t from = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    return i - from;
  };
  if (i < n && t[i] == '-') ++i;
  size_t mantissa = digits();
  if (i < n && t[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == n;
}
}  // namespace detail

template <class T>
bool parseNumber(std::string_view text, T& out) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // strtod rather than from_chars: every standard library the game builds with has it
    // (some lack from_chars for floating types); the syntax is checked first.
    if (!detail::decimalSyntax(text)) return false;
    const std::string copy(text);
    const double d = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(d)) return false;
    if constexpr (std::is_same_v<T, float>)
      if (std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<T>(d);
    return true;
  } else {
    T v{};
    const char* end = text.data() + text.size();
    std::from_chars_result r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc{} || r.ptr != end) return false;
    out = v;
    return true;
  }
}

}  // namespace eng
