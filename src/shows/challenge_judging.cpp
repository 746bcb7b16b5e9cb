/*
 * Turns two worn looks into score rows, and point totals into stars and coins. judgeChallenge
 * evaluates each look on its own, pairs the results by requirement index and adds a theme row when
 * themeTags finds a tag. Totals are summed by the caller, which passes them to starsFor; coinsFor
 * then pays for the stars beyond those already earned.
 */
#include "shows/challenge_judging.h"

#include <algorithm>

#include "platform/core/translate.h"

namespace game {
namespace {

// The row's own reason ("Pink: 3 pieces") with the points it scores.
std::string requirementReason(const RequirementResult& result, int points) {
  return eng::trf("{0}, +{1}", {result.reason, std::to_string(points)});
}

// Counts pieces, not matches: a piece carrying two theme tags adds 1. The index in the look is the
// category; the backdrop and slots with an item below 0 are left out.
int themePieces(const std::vector<std::string>& theme, const WornLook& look, const ShowTags& tags) {
  int n = 0;
  for (std::size_t c = 0; c < look.size(); ++c) {
    if (static_cast<int>(c) == tags.backdrop() || look[c].item < 0) continue;
    const bool matches = std::any_of(theme.begin(), theme.end(), [&](const std::string& tag) {
      return pieceCarries(tags, static_cast<int>(c), look[c], tag);
    });
    n += matches ? 1 : 0;
  }
  return n;
}

std::string themeReason(int pieces, int points) {
  return eng::trn("Theme: {n} matching piece, +{0}", "Theme: {n} matching pieces, +{0}", pieces, {std::to_string(points)});
}

}  // namespace

std::vector<std::string> themeTags(const Challenge& challenge) {
  std::vector<std::string> tags;
  auto add = [&](const std::string& tag) {
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  };
  for (const Requirement& r : challenge.requirements) {
    if (r.kind == RequirementKind::tagCount) add(r.tag);
    // Swatch 0 adds no tag, and the range check has to come before the table lookup below.
    if (r.kind == RequirementKind::swatch && r.swatch > 0 && r.swatch < kSwatchCount)
      add(colourFamilyOf(swatchColours()[static_cast<std::size_t>(r.swatch)]));
  }
  return tags;
}

std::vector<ChallengeScoreRow> judgeChallenge(const Challenge& challenge, const WornLook& player, const WornLook& rival,
                                              const ShowTags& tags) {
  const std::vector<RequirementResult> mine = evaluateChallenge(challenge, player, tags);
  const std::vector<RequirementResult> theirs = evaluateChallenge(challenge, rival, tags);
  std::vector<ChallengeScoreRow> rows;
  // Relies on evaluateChallenge giving one result per requirement in the same order, as both lists
  // are read at i.
  for (std::size_t i = 0; i < challenge.requirements.size(); ++i) {
    const Requirement& r = challenge.requirements[i];
    ChallengeScoreRow row;
    row.label = r.label;
    row.player = mine[i].met ? kRequirementPoints : 0;
    row.opponent = theirs[i].met ? kRequirementPoints : 0;
    row.playerReason = requirementReason(mine[i], row.player);
    row.opponentReason = requirementReason(theirs[i], row.opponent);
    rows.push_back(std::move(row));
  }
  const std::vector<std::string> theme = themeTags(challenge);
  if (!theme.empty()) {
    const int p = themePieces(theme, player, tags), o = themePieces(theme, rival, tags);
    ChallengeScoreRow row;
    row.label = eng::tr("Theme");
    row.player = p * kThemePointsPerPiece;
    row.opponent = o * kThemePointsPerPiece;
    row.playerReason = themeReason(p, row.player);
    row.opponentReason = themeReason(o, row.opponent);
    rows.push_back(std::move(row));
  }
  return rows;
}

int starsFor(int playerTotal, int rivalTotal) {
  // With a rival total of 60, a player total of 60 or 69 earns 1 star, 70 earns 2 and 85 earns 3.
  const long margin = static_cast<long>(playerTotal) - rivalTotal;
  if (margin < 0) return 0;
  if (margin >= kThreeStarMargin) return 3;
  return margin >= kTwoStarMargin ? 2 : 1;
}

int coinsPerStar(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::easy:
      return 20;
    case Difficulty::medium:
      return 35;
    case Difficulty::hard:
      return 50;
  }
  return 0;
}

// A medium challenge shows 3 * 35 = 105.
int rewardOf(const Challenge& challenge) { return kMaxChallengeStars * coinsPerStar(challenge.difficulty); }

// Going from 1 star to 3 on a medium challenge pays 2 * 35 = 70; repeating it with 3 stars or
// fewer pays 0.
int coinsFor(const Challenge& challenge, int stars, int starsBefore) {
  const int now = std::clamp(stars, 0, kMaxChallengeStars), before = std::clamp(starsBefore, 0, kMaxChallengeStars);
  return now > before ? (now - before) * coinsPerStar(challenge.difficulty) : 0;
}

}  // namespace game
