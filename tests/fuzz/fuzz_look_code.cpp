// Any bytes as a look code, and the same bytes as the bits of a code sealed with a good
// check (so the fields past the check are reached too): reading never crashes, and a code
// that reads gives a look that makes a code again, with the same digits, that reads back as
// the same look. The same bytes as a duel text split into codes that each come from it, or
// are refused with a reason.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shows/duel.h"
#include "shows/look_code.h"

namespace {

constexpr int kChallenges = 1 << game::LookCode::kChallengeBits;

void check(std::string_view text) {
  const auto reading = game::LookCode::decode(text, kChallenges);
  if (reading.look.has_value() == (reading.fault != game::LookCodeFault::none)) __builtin_trap();
  if (!reading.look) return;
  const auto code = game::LookCode::encode(*reading.look);
  if (!code) __builtin_trap();
  const auto again = game::LookCode::decode(*code, kChallenges);
  if (!again.look || *again.look != *reading.look) __builtin_trap();
  std::vector<uint8_t> in, out;
  if (game::LookCode::digits(text, in) != game::LookCodeFault::none) __builtin_trap();
  if (game::LookCode::digits(*code, out) != game::LookCodeFault::none || in != out) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text);
  std::string why;
  if (const auto parts = game::SplitDuelText(text, &why)) {
    if (parts->code.empty() || text.find(parts->code) == std::string_view::npos) __builtin_trap();
    if (text.find(parts->answerTo) == std::string_view::npos) __builtin_trap();
    check(parts->code);
  } else if (why.empty()) {
    __builtin_trap();
  }
  std::vector<bool> bits;
  for (size_t i = 0; i < size && i < 64; ++i)
    for (int b = 7; b >= 0; --b) bits.push_back(((data[i] >> b) & 1) != 0);
  check(game::LookCode::seal(std::move(bits)));
  return 0;
}
