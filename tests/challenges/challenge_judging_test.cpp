// A challenge's judging and its rival: the dress code and theme rows of two looks, the stars by
// margin and the coins they pay once, and the rival dressed to the code by difficulty under
// the seeded generator.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "shows/challenge_judging.h"
#include "shows/rival_dressing.h"
#include "support/engine_fixture.h"

namespace challenge_judging_test {
namespace {

using game::WornLook;
using game::WornPiece;

// Dress and Top take each other off; the necklace and earrings go with anything.
enum Cat { Dress, Top, NeckLace, EarRings, BackGround, kCats };

// Items are indexed by category and then by item, in the order of Cat, so lookOf({{NeckLace, 1,
// 0}}) wears the pink and silver, sparkly necklace. Each item holds its colours first and its
// styles second, and a tag requirement can match either list.
game::ShowTags smallShow() {
  game::ShowTags t;
  t.show = "CasualLook";
  t.categories = {"Dress", "Top", "NeckLace", "EarRings", "BackGround"};
  t.items = {
      {{{"pink"}, {"floral"}}, {{"blue"}, {"sparkly"}}},
      {{{"blue"}, {"casual"}}, {{"pink"}, {"party"}}},
      {{{"gold"}, {"traditional"}}, {{"pink", "silver"}, {"sparkly"}}},
      {{{"gold"}, {"sparkly"}}, {{"red"}, {"casual"}}},
      {{{"pink"}, {"floral"}}, {{"blue"}, {"casual"}}},
  };
  return t;
}

// The three builders below fill Requirement by position: kind, label, category, tag, swatch, least
// count. A field that its kind does not use gets a filler, -1 for the category or an empty tag.
game::Requirement tagCount(std::string label, std::string tag, int atLeast) {
  return {game::RequirementKind::tagCount, std::move(label), -1, std::move(tag), 0, atLeast};
}
game::Requirement wear(std::string label, int category) {
  return {game::RequirementKind::wearCategory, std::move(label), category, "", 0, 1};
}
game::Requirement swatch(std::string label, int s, int atLeast) {
  return {game::RequirementKind::swatch, std::move(label), -1, "", s, atLeast};
}

game::Challenge challengeOf(std::vector<game::Requirement> reqs, game::Difficulty d = game::Difficulty::medium) {
  game::Challenge c;
  c.id = "test";
  c.title = "Test";
  c.requirements = std::move(reqs);
  c.difficulty = d;
  return c;
}

// A look from (category, item, swatch) triples.
WornLook lookOf(std::initializer_list<std::tuple<int, int, int>> pieces) {
  // Categories that are not listed keep the default piece, which counts as not worn, so lookOf({})
  // is a look with nothing on.
  WornLook l(kCats);
  for (auto [c, item, colour] : pieces) l[static_cast<size_t>(c)] = {item, colour};
  return l;
}

// The points and reasons are indexed by row: the requirements in the challenge's order, then the
// theme.
struct RowsCase {
  const char* what;
  WornLook player, rival;
  std::vector<int> playerPoints, rivalPoints;
  std::vector<std::string> playerReasons, rivalReasons;
};

// A requirement pays 10 or nothing, while the theme pays 2 for each matching piece with no
// threshold. In the first case the pink dress is one piece of the two needed, so the Pink row
// gives 0, yet the theme still gives 2. In the second, the blue top tinted with swatch 1 and the
// pink necklace make two, so Pink gives 10 and the theme 4.
TEST(ChallengeRows, EachRequirementAndTheThemeScoreBothLooksWithTheirReasons) {
  const game::ShowTags tags = smallShow();
  // The expected points rest on swatch 1 belonging to the pink family, so a changed palette stops
  // the test here instead of failing in every row.
  const std::string pinkSwatchFamily = game::colourFamilyOf(game::swatchColours()[1]);
  ASSERT_EQ(pinkSwatchFamily, "pink") << "the cases below tint with swatch 1 as pink";
  // Only the first requirement names a tag, so the theme is pink alone; the necklace requirement
  // adds nothing to it.
  const game::Challenge c = challengeOf({tagCount("Pink", "pink", 2), wear("Necklace", NeckLace)});
  const RowsCase cases[] = {
      {"one pink piece and a gold necklace against nothing worn",
       lookOf({{Dress, 0, 0}, {NeckLace, 0, 0}}),
       lookOf({}),
       {0, 10, 2},
       {0, 0, 0},
       {"Pink: 1 piece, +0", "Necklace: worn, +10", "Theme: 1 matching piece, +2"},
       {"Pink: 0 pieces, +0", "Necklace: not worn, +0", "Theme: 0 matching pieces, +0"}},
      {"a pink backdrop is not a piece; a swatch makes a blue top pink",
       lookOf({{Top, 0, 1}, {NeckLace, 1, 0}, {BackGround, 0, 0}}),
       lookOf({{Dress, 1, 0}, {BackGround, 0, 0}}),
       {10, 10, 4},
       {0, 0, 0},
       {"Pink: 2 pieces, +10", "Necklace: worn, +10", "Theme: 2 matching pieces, +4"},
       {"Pink: 0 pieces, +0", "Necklace: not worn, +0", "Theme: 0 matching pieces, +0"}},
      {"a swatch of another family hides a pink top's own colour",
       lookOf({{Top, 1, 3}, {NeckLace, 1, 0}}),
       lookOf({{Top, 1, 0}, {NeckLace, 1, 0}, {EarRings, 0, 0}}),
       {0, 10, 2},
       {10, 10, 4},
       {"Pink: 1 piece, +0", "Necklace: worn, +10", "Theme: 1 matching piece, +2"},
       {"Pink: 2 pieces, +10", "Necklace: worn, +10", "Theme: 2 matching pieces, +4"}},
  };
  for (const RowsCase& k : cases) {
    SCOPED_TRACE(k.what);
    const auto rows = game::judgeChallenge(c, k.player, k.rival, tags);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "Pink");
    EXPECT_EQ(rows[2].label, "Theme");
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].player, k.playerPoints[i]) << i;
      EXPECT_EQ(rows[i].opponent, k.rivalPoints[i]) << i;
      EXPECT_EQ(rows[i].playerReason, k.playerReasons[i]) << i;
      EXPECT_EQ(rows[i].opponentReason, k.rivalReasons[i]) << i;
    }
  }
}

TEST(ChallengeRows, TheThemeCountsAPieceOnceAndIsLeftOutWhenTheCodeNamesNoTag) {
  const game::ShowTags tags = smallShow();
  // Pink and sparkly: the second necklace carries both and counts once.
  const game::Challenge both = challengeOf({tagCount("Pink", "pink", 1), tagCount("Sparkle", "sparkly", 1)});
  // The theme's tags come in the order of the requirements that name them.
  EXPECT_EQ(game::themeTags(both), (std::vector<std::string>{"pink", "sparkly"}));
  const auto rows = game::judgeChallenge(both, lookOf({{NeckLace, 1, 0}}), lookOf({}), tags);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].player, game::kThemePointsPerPiece);
  // A swatch row's theme is its colour's family.
  EXPECT_EQ(game::themeTags(challengeOf({swatch("Swatch 1", 1, 1)})), (std::vector<std::string>{"pink"}));
  // Only categories: no theme row.
  EXPECT_EQ(game::judgeChallenge(challengeOf({wear("Necklace", NeckLace)}), lookOf({}), lookOf({}), tags).size(), 1u);
}

// The cases sit on both sides of each step in the margin: behind gives 0 stars, a lead of 0 to 9
// gives 1, 10 to 24 gives 2, and 25 or more gives 3. So 59 to 50 is one star and 60 to 50 is two.
TEST(ChallengeStars, StarsFollowTheMarginAndATieIsTheWin) {
  const struct {
    int player, rival, stars;
  } cases[] = {{40, 41, 0}, {0, 100, 0}, {50, 50, 1}, {59, 50, 1}, {60, 50, 2}, {74, 50, 2}, {75, 50, 3}, {300, 0, 3}};
  for (const auto& k : cases) EXPECT_EQ(game::starsFor(k.player, k.rival), k.stars) << k.player << " - " << k.rival;
}

// Only stars beyond the earlier best are paid: 3 stars after 1 pay for two, and 1 after 3 pays
// nothing. Counts out of range are held to 0 to 3, so 9 stars after -4 pay for three.
TEST(ChallengeStars, EachStarPaysOnceAtTheChallengesRate) {
  game::Challenge c = challengeOf({wear("Necklace", NeckLace)}, game::Difficulty::hard);
  const int per = game::coinsPerStar(game::Difficulty::hard);
  EXPECT_GT(per, game::coinsPerStar(game::Difficulty::medium));
  EXPECT_GT(game::coinsPerStar(game::Difficulty::medium), game::coinsPerStar(game::Difficulty::easy));
  EXPECT_EQ(game::rewardOf(c), 3 * per);
  const struct {
    int stars, before, coins;
  } cases[] = {{0, 0, 0}, {1, 0, per}, {3, 0, 3 * per}, {3, 1, 2 * per}, {2, 2, 0}, {1, 3, 0}, {9, -4, 3 * per}};
  for (const auto& k : cases) EXPECT_EQ(game::coinsFor(c, k.stars, k.before), k.coins) << k.stars << "/" << k.before;
}

// Eight items a category, only the last of each carrying "pink" or "sparkly".
struct RivalShow {
  // With one matching item in eight, a look picked blindly seldom meets a tag requirement, which
  // lets the tests see how hard the rival tries. The item counts must agree with the eight items
  // built for each category.
  game::ShowTags tags;
  game::RivalWardrobe wardrobe;
  RivalShow() {
    tags.show = "CasualLook";
    tags.categories = {"Dress", "Top", "NeckLace", "EarRings", "BackGround"};
    for (int c = 0; c < kCats; ++c) {
      std::vector<game::ItemTags> items(8, game::ItemTags{{"blue"}, {"casual"}});
      items[7] = {{"pink"}, {"sparkly"}};
      tags.items.push_back(items);
    }
    // Dress and Top each name the other as a clash, and both sides must be kept in step. The
    // backdrop has no row here, so the rival has none to put on, although its tags exist.
    wardrobe.rows = {{Dress, {Top}, -1, true}, {Top, {Dress}, -1, true}, {NeckLace, {}, -1, true}, {EarRings, {}, -1, false}};
    wardrobe.itemCounts = {8, 8, 8, 8, 8};
    // Marks the categories whose pieces can take a swatch, here the dress and the top.
    wardrobe.garments = {true, true, false, false, false};
  }
};

// Returns the share of 300 rivals that meet the whole dress code. Each one is dressed under its
// own seed, from 1 to 300, so the share is the same on each run and the limits in the test below
// cannot fail by chance.
double metShare(const RivalShow& s, const game::Challenge& c) {
  int met = 0;
  constexpr int kSeeds = 300;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    eng::Random::seed(static_cast<uint64_t>(seed));
    met += game::dressCodeMet(game::evaluateChallenge(c, game::dressRival(s.wardrobe, s.tags, c), s.tags)) ? 1 : 0;
  }
  return static_cast<double>(met) / kSeeds;
}

class RivalTest : public testing_support::EngineTest {};

// The code asks for three things at once: two pink pieces, earrings, and a garment in swatch 2.
// Below 0.2 means fewer than 60 of the 300 easy rivals meet it, and above 0.85 means at least 256
// of the hard ones do.
TEST_F(RivalTest, HardRivalsMeetTheCodeNearlyAlwaysAndEasyOnesRarely) {
  RivalShow s;
  std::vector<game::Requirement> code = {tagCount("Pink", "pink", 2), wear("Earrings", EarRings), swatch("Swatch 2", 2, 1)};
  const double easy = metShare(s, challengeOf(code, game::Difficulty::easy));
  const double medium = metShare(s, challengeOf(code, game::Difficulty::medium));
  const double hard = metShare(s, challengeOf(code, game::Difficulty::hard));
  EXPECT_LT(easy, 0.2);
  EXPECT_GT(medium, easy);
  EXPECT_GT(hard, medium);
  EXPECT_GT(hard, 0.85);
}

TEST_F(RivalTest, TheSameSeedDressesTheSameRivalAndPiecesNeverClash) {
  RivalShow s;
  const game::Challenge c = challengeOf({tagCount("Sparkle", "sparkly", 2), wear("Top", Top)}, game::Difficulty::hard);
  std::set<std::vector<int>> looks;
  for (int seed = 1; seed <= 40; ++seed) {
    eng::Random::seed(static_cast<uint64_t>(seed));
    const WornLook a = game::dressRival(s.wardrobe, s.tags, c);
    // The seed is set again because the first dressing has drawn from the generator; without this
    // the second would go on from where that one stopped and could differ.
    eng::Random::seed(static_cast<uint64_t>(seed));
    EXPECT_EQ(game::dressRival(s.wardrobe, s.tags, c), a) << seed;
    EXPECT_FALSE(a[Dress].item >= 0 && a[Top].item >= 0) << "a dress and a top at once, seed " << seed;
    EXPECT_LT(a[BackGround].item, 0) << "the backdrop is not the rival's to wear";
    // Only the items are compared, so two looks that differ just in their swatches count as one.
    std::vector<int> items;
    for (const WornPiece& p : a) items.push_back(p.item);
    looks.insert(items);
  }
  EXPECT_GT(looks.size(), 10u) << "the rival's look changes with the seed";
}

TEST_F(RivalTest, ACodeNoPieceCanMeetLeavesTheRivalAsDrawn) {
  RivalShow s;
  // With no garment left to tint, the swatch requirement cannot be met by any choice of pieces.
  s.wardrobe.garments = {false, false, false, false, false};
  // No garment takes a swatch, and three pink pieces need three categories that can be worn together.
  const game::Challenge c = challengeOf({swatch("Swatch 4", 4, 1), tagCount("Pink", "pink", 4)}, game::Difficulty::hard);
  eng::Random::seed(7);
  const auto rows = game::evaluateChallenge(c, game::dressRival(s.wardrobe, s.tags, c), s.tags);
  EXPECT_FALSE(rows[0].met);
  EXPECT_FALSE(rows[1].met);
  // Dress and Top exclude each other, so the most that fit are one of them, the necklace and the
  // earrings: 3 pink pieces against the 4 asked for. The rival still gets that far although the
  // requirement stays unmet.
  EXPECT_EQ(rows[1].count, 3) << "as many pink pieces as fit together";
}

}  // namespace
}  // namespace challenge_judging_test
