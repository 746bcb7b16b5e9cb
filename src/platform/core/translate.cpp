#include "platform/core/translate.h"

#include <charconv>

namespace eng {

std::string fillPlaces(std::string_view text, std::initializer_list<std::string_view> args, long n) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view key = text.substr(i + 1, close - i - 1);
        if (key == "n") {
          out += std::to_string(n);
          i = close + 1;
          continue;
        }
        size_t index = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        if (ec == std::errc() && end == key.data() + key.size() && !key.empty() && index < args.size()) {
          out += *(args.begin() + index);
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

// No catalog is read yet: every text shows as written.
std::string tr(std::string_view msgid) { return std::string(msgid); }

std::string trf(std::string_view msgid, std::initializer_list<std::string_view> args) {
  return fillPlaces(tr(msgid), args);
}

std::string trn(std::string_view singular, std::string_view plural, long n, std::initializer_list<std::string_view> args) {
  return fillPlaces(tr(n == 1 ? singular : plural), args, n);
}

}  // namespace eng
