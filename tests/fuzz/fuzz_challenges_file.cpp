// Any bytes as the challenge record's file: reading never crashes; every value read keeps
// to the rules (stars 1 to 3, the latest day seen never before a day played or paid), and
// what is written reads back as the same record.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "shows/challenge_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (eng::Log::setStderr(false), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::ChallengeProgress p;
  std::vector<std::string> warnings;
  if (!game::ChallengeProgress::parse(text, p, warnings)) return 0;
  for (const auto& [key, n] : p.stars)
    if (n < 1 || n > game::ChallengeProgress::kMaxStars || key.find('/') == std::string::npos) __builtin_trap();
  if (p.paidDays.size() > game::ChallengeProgress::kKeptDays) __builtin_trap();
  if (!p.paidDays.empty() && (!p.lastSeen || *p.lastSeen < p.paidDays.back())) __builtin_trap();
  if (p.lastPlayed && (!p.lastSeen || *p.lastSeen < *p.lastPlayed)) __builtin_trap();
  // A day paid never pays again.
  for (int day : p.paidDays)
    if (game::ChallengeProgress(p).record("CasualLook", "a", 3, game::GameDate{day}, true).firstWin != 0) __builtin_trap();
  game::ChallengeProgress again;
  warnings.clear();
  if (!game::ChallengeProgress::parse(p.serialize(), again, warnings) || !warnings.empty()) __builtin_trap();
  if (again.serialize() != p.serialize()) __builtin_trap();
  return 0;
}
