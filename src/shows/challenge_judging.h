// How a challenge is judged on top of the category points: a row per dress code requirement
// (points when it is met), a theme row (points per worn piece carrying one of the code's
// tags), the stars a result earns by its margin and the coins those stars pay.
//
//   ChallengeScoreRow / judgeChallenge   the rows the score card shows, both looks side by side
//   themeTags                            the tags the theme row counts
//   starsFor / coinsPerStar / rewardOf / coinsFor   stars and their coins
#pragma once

#include <string>
#include <vector>

#include "shows/challenges.h"

namespace game {

inline constexpr int kRequirementPoints = 10;   // a met requirement
inline constexpr int kThemePointsPerPiece = 2;  // a worn piece carrying a theme tag
// A win earns one star; by this many points or more two, by the second three.
inline constexpr int kTwoStarMargin = 10, kThreeStarMargin = 25;
inline constexpr int kMaxChallengeStars = 3;

struct ChallengeScoreRow {
  std::string label;                         // the requirement's label, or "Theme"
  int player = 0, opponent = 0;              // the points of each look
  std::string playerReason, opponentReason;  // "Pink: 3 pieces, +10"
};

// The colour families and styles the challenge's requirements name, each once: the tags of
// its tagCount rows and the family of its swatch rows' colours.
std::vector<std::string> themeTags(const Challenge& challenge);
// One row per requirement in the challenge's order, then the theme row when the code names a
// tag. An unmet requirement scores nothing.
std::vector<ChallengeScoreRow> judgeChallenge(const Challenge& challenge, const WornLook& player, const WornLook& rival,
                                              const ShowTags& tags);

// 0 for a loss; a tie is the player's win, as in the competition.
int starsFor(int playerTotal, int rivalTotal);
int coinsPerStar(Difficulty difficulty);
// The coins all stars of the challenge pay: what its card shows before it starts.
int rewardOf(const Challenge& challenge);
// What a result of `stars` pays when `starsBefore` were already earned: each star pays once.
int coinsFor(const Challenge& challenge, int stars, int starsBefore);

}  // namespace game
