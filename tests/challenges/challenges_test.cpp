// Challenges: the shipped files of the three shows load whole; a file with a fault is refused
// with the file, the challenge and the field named, and leaves the other shows' challenges
// playable; a worn look is judged row by row against a dress code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/io/assets.h"
#include "shows/challenges.h"
#include "support/engine_fixture.h"

namespace challenges_test {
namespace {

using testing_support::EngineTest;
namespace fs = std::filesystem;

// Both tests below read the fixture's log as well as the returned value: a whole load must leave
// no warning in it, and a refused file must be named in it.
class ShippedChallenges : public EngineTest {};

TEST_F(ShippedChallenges, EveryShowHasTenOrMoreThatLoad) {
  for (const std::string& show : game::showComponents()) {
    game::ShowChallenges c = game::readChallenges(show);
    EXPECT_TRUE(c.ok()) << c.error;
    EXPECT_GE(c.challenges.size(), 10u) << show;
  }
  // Looked at once after the loop, so a warning raised while reading any of the shows fails the
  // test even if that show still came back ok.
  EXPECT_TRUE(log->warnings.empty());
}

// Works on a copy of the tags and challenges folders in a temporary directory, damages two shows
// in two different ways and leaves FancyDressShow whole to compare with. The source assets are
// never written to.
TEST_F(ShippedChallenges, ABadFileLeavesTheOtherShowsPlayable) {
  testing_support::TempDir root;
  for (const char* folder : {"tags", "challenges"})
    fs::copy(fs::path(DRESSUP_SOURCE_ASSETS) / folder, root.path() / folder, fs::copy_options::recursive);
  { std::ofstream(root.path() / "challenges" / "CasualLook.json", std::ios::trunc) << "{\"show\": \"CasualLook\", \"chall"; }
  // BoneFireLook keeps its whole challenges file and loses just its tags, so its failure below can
  // only come from the missing tags. CasualLook is the other way round: its tags are whole and its
  // challenges are cut off in the middle of a key.
  fs::remove(root.path() / "tags" / "BoneFireLook.json");
  // From here on the reads go to the damaged copy, so this has to come before the first
  // readChallenges.
  eng::Assets::setRoot(root.path());

  EXPECT_TRUE(game::readChallenges("FancyDressShow").ok());
  EXPECT_GE(game::readChallenges("FancyDressShow").challenges.size(), 10u);
  game::ShowChallenges casual = game::readChallenges("CasualLook");
  EXPECT_FALSE(casual.ok());
  EXPECT_TRUE(casual.challenges.empty());
  // The log has to name the file; the wording after the colon is left open, because for broken
  // JSON it depends on what the parser reports.
  EXPECT_TRUE(log->contains("challenges/CasualLook.json: "));
  // Without its tags a show's dress codes cannot be checked, so it has none.
  game::ShowChallenges bonfire = game::readChallenges("BoneFireLook");
  EXPECT_FALSE(bonfire.ok());
  // The error must point at the file that is really gone, the tags, and not at the challenges file
  // that was asked for.
  EXPECT_NE(bonfire.error.find("tags/BoneFireLook.json"), std::string::npos) << bonfire.error;
}

// A small show: three wardrobe categories and a backdrop, two items each.
game::ShowTags smallShow() {
  // The tests below lean on these exact items. Pink is on Dress item 0, NeckLace item 1 and
  // BackGround item 0, and on no EarRings; as the backdrop does not count as a worn piece, a look
  // can have two pink pieces at most.
  game::ShowTags t;
  t.show = "CasualLook";
  t.categories = {"Dress", "NeckLace", "EarRings", "BackGround"};
  // Runs parallel to categories: items[c][i] is item i of category c, with its colours first and
  // its styles second.
  t.items = {
      {{{"pink"}, {"floral", "casual"}}, {{"blue", "white"}, {"sparkly"}}},
      {{{"gold"}, {"traditional"}}, {{"pink", "silver"}, {"sparkly", "party"}}},
      {{{"gold"}, {"sparkly"}}, {{"red"}, {"casual"}}},
      {{{"pink"}, {"floral"}}, {{"blue"}, {"casual"}}},
  };
  return t;
}

// Puts the given text inside the list brackets as it is, so an empty string makes an empty list
// and two entries joined by a comma make a list of two.
std::string challengeText(const std::string& challenge) { return R"({"show": "CasualLook", "challenges": [)" + challenge + "]}"; }

// The error cases below cut and replace pieces of this text by exact match, spaces included, so a
// change of its spacing or values has to be carried over to them.
const char* kGood = R"({"id": "pink-day", "title": "Pink Day", "brief": "All in pink.", "backdrop": 2,
  "requirements": [{"kind": "tagCount", "label": "Pink", "tag": "pink", "atLeast": 2},
                   {"kind": "wearCategory", "label": "Necklace", "category": "NeckLace"},
                   {"kind": "swatch", "label": "Swatch 3", "swatch": 3, "atLeast": 1}],
  "difficulty": "hard", "clockMinutes": 5})";

TEST(ChallengesFile, AGoodChallengeReadsEveryField) {
  game::ShowChallenges c = game::parseChallenges("challenges/CasualLook.json", challengeText(kGood), smallShow());
  ASSERT_TRUE(c.ok()) << c.error;
  ASSERT_EQ(c.challenges.size(), 1u);
  const game::Challenge& ch = c.challenges[0];
  EXPECT_EQ(ch.id, "pink-day");
  // The file counts backdrops from 1 and the game from 0, so the 2 in the text is read as index 1.
  EXPECT_EQ(ch.backdrop, 1);
  EXPECT_EQ(ch.difficulty, game::Difficulty::hard);
  // The file gives minutes and the challenge keeps seconds: 5 * 60 = 300.
  EXPECT_EQ(ch.clockSeconds, 300);
  ASSERT_EQ(ch.requirements.size(), 3u);
  EXPECT_EQ(ch.requirements[0].kind, game::RequirementKind::tagCount);
  EXPECT_EQ(ch.requirements[0].atLeast, 2);
  // The category's name is turned into its index in the show's categories; NeckLace is the second,
  // so 1.
  EXPECT_EQ(ch.requirements[1].category, 1);
  // A swatch keeps the number it has in the file, unlike the backdrop, because swatch 0 in a look
  // means no tint.
  EXPECT_EQ(ch.requirements[2].swatch, 3);
}

TEST(ChallengesFile, ErrorsNameTheFileTheChallengeAndTheField) {
  // Gives the good challenge with the first match of one fragment replaced, so that a case has a
  // single fault. A fragment that is not found is reported by its text first, since replace throws
  // when given npos.
  auto with = [](const std::string& from, const std::string& to) {
    std::string s = kGood;
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return challengeText(s.replace(at, from.size(), to));
  };
  struct Case {
    std::string text;
    // A part of the message, matched anywhere in it, so a case can leave out the file's name.
    // Challenges are named by their id, but one whose id is itself bad is named by its place, and
    // places count from 1. The limits come from the data: smallShow has two backdrops, hence "from
    // 1 to 2", and the last case puts a fourth requirement in front of the good three.
    const char* error;
  } cases[] = {
      {"[1, 2]", "challenges/CasualLook.json: "},
      {R"({"show": "BoneFireLook", "challenges": []})", "challenges/CasualLook.json: show:"},
      {challengeText(""), "challenges/CasualLook.json: challenges: a list of 1 to"},
      {with("\"hard\"", "\"tricky\""), "challenges/CasualLook.json: pink-day: difficulty:"},
      {with("\"clockMinutes\": 5", "\"clockMinutes\": 4"), "pink-day: clockMinutes:"},
      {with("\"backdrop\": 2", "\"backdrop\": 3"), "pink-day: backdrop: a whole number from 1 to 2"},
      {with("\"backdrop\": 2", "\"backdrop\": 0"), "pink-day: backdrop:"},
      {with("\"title\": \"Pink Day\"", "\"title\": \"Pink\\nDay\""), "pink-day: title: one line"},
      {with("\"brief\": \"All in pink.\", ", ""), "pink-day: brief: missing"},
      {with("\"difficulty\"", "\"dificulty\""), "pink-day: dificulty: not a field of this entry"},
      {with("\"id\": \"pink-day\"", "\"id\": \"Pink Day\""), "challenge 1: id:"},
      {with("\"tag\": \"pink\"", "\"tag\": \"teal\""), "pink-day: requirements 1: tag:"},
      // Only two categories carry pink: three pink pieces can never be worn.
      {with("\"atLeast\": 2}", "\"atLeast\": 3}"), "pink-day: requirements 1: atLeast: only 2 of the show's categories"},
      {with("\"category\": \"NeckLace\"", "\"category\": \"BackGround\""), "pink-day: requirements 2: category:"},
      {with("\"category\": \"NeckLace\"", "\"category\": \"Juice\""), "pink-day: requirements 2: category:"},
      {with("\"swatch\": 3", "\"swatch\": 8"), "pink-day: requirements 3: swatch:"},
      {with("\"kind\": \"swatch\"", "\"kind\": \"colour\""), "pink-day: requirements 3: kind:"},
      {with("\"label\": \"Necklace\", ", ""), "pink-day: requirements 2: label: missing"},
      {challengeText(std::string(kGood) + "," + kGood), "challenges/CasualLook.json: pink-day: id: used by an earlier challenge"},
      {with("\"requirements\": [",
            "\"requirements\": [{\"kind\": \"wearCategory\", \"label\": \"D\", \"category\": "
            "\"Dress\"},"),
       "pink-day: requirements: a list of 1 to 3"},
  };
  for (const Case& c : cases) {
    game::ShowChallenges r = game::parseChallenges("challenges/CasualLook.json", c.text, smallShow());
    EXPECT_FALSE(r.ok()) << c.error;
    // One fault refuses the whole file: in the case of the id used twice the first entry is good
    // by itself, and still nothing is kept.
    EXPECT_TRUE(r.challenges.empty());
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "want " << c.error << "\n got " << r.error;
  }
}

// These three helpers build requirements without the parser, so the tests below try the judging
// alone. The category is an index into smallShow: 1 is NeckLace, 2 is EarRings.
game::Requirement wear(int category, const char* label) {
  game::Requirement r;
  r.kind = game::RequirementKind::wearCategory;
  r.category = category;
  r.label = label;
  return r;
}
// One kind serves colours and styles alike; the tag may be "pink" as well as "sparkly".
game::Requirement tagged(const char* tag, int atLeast, const char* label) {
  game::Requirement r;
  r.kind = game::RequirementKind::tagCount;
  r.tag = tag;
  r.atLeast = atLeast;
  r.label = label;
  return r;
}
// The label is made from the number, which is why the expected reasons begin with "Swatch 3".
game::Requirement swatch(int s, int atLeast) {
  game::Requirement r;
  r.kind = game::RequirementKind::swatch;
  r.swatch = s;
  r.atLeast = atLeast;
  r.label = "Swatch " + std::to_string(s);
  return r;
}

TEST(DressCode, RequirementsAgainstLooks) {
  // Looks as {item, swatch} for Dress, NeckLace, EarRings, BackGround.
  using L = game::WornLook;
  struct Case {
    const char* what;
    game::Requirement req;
    // Item -1 is nothing worn and swatch 0 is no tint. In "a colour on two pieces" the dress (item
    // 0) and the necklace (item 1) are pink, the earrings (item 1) are red and the pink backdrop
    // is left out, which gives 2.
    L look;
    bool met;
    // Checked for unmet rows too: a look one piece short still reports the 1 it has.
    int count;
    // The reason is the text of the row: "piece" for exactly 1, "pieces" for 0 and for 2 or more,
    // and "worn" or "not worn" for a category.
    const char* reason;
  } cases[] = {
      {"a category worn", wear(1, "Necklace"), L{{-1, 0}, {0, 0}, {-1, 0}, {0, 0}}, true, 1, "Necklace: worn"},
      {"a category not worn", wear(2, "Earrings"), L{{0, 0}, {0, 0}, {-1, 0}, {0, 0}}, false, 0, "Earrings: not worn"},
      {"a colour on two pieces", tagged("pink", 2, "Pink"), L{{0, 0}, {1, 0}, {1, 0}, {0, 0}}, true, 2, "Pink: 2 pieces"},
      {"one piece short", tagged("pink", 2, "Pink"), L{{0, 0}, {0, 0}, {1, 0}, {-1, 0}}, false, 1, "Pink: 1 piece"},
      {"the backdrop is not worn", tagged("pink", 1, "Pink"), L{{1, 0}, {0, 0}, {1, 0}, {0, 0}}, false, 0, "Pink: 0 pieces"},
      {"a style", tagged("sparkly", 3, "Sparkle"), L{{1, 0}, {1, 0}, {0, 0}, {1, 0}}, true, 3, "Sparkle: 3 pieces"},
      {"nothing worn", tagged("casual", 1, "Casual"), L{{-1, 0}, {-1, 0}, {-1, 0}, {1, 0}}, false, 0, "Casual: 0 pieces"},
      // A pink dress tinted with the blue swatch is blue, not pink; its styles stay.
      {"a tint takes the swatch's colour", tagged("blue", 1, "Blue"), L{{0, 3}, {0, 0}, {0, 0}, {0, 0}}, true, 1,
       "Blue: 1 piece"},
      {"a tint hides the own colour", tagged("pink", 1, "Pink"), L{{0, 3}, {-1, 0}, {-1, 0}, {0, 0}}, false, 0, "Pink: 0 pieces"},
      {"a tint keeps the styles", tagged("floral", 1, "Floral"), L{{0, 3}, {-1, 0}, {-1, 0}, {0, 0}}, true, 1, "Floral: 1 piece"},
      {"a swatch worn", swatch(3, 1), L{{0, 3}, {0, 0}, {-1, 0}, {0, 0}}, true, 1, "Swatch 3: 1 piece"},
      {"another swatch", swatch(3, 1), L{{0, 2}, {0, 0}, {-1, 0}, {0, 0}}, false, 0, "Swatch 3: 0 pieces"},
      {"an item out of range", tagged("pink", 1, "Pink"), L{{7, 0}, {-1, 0}, {-1, 0}, {0, 0}}, false, 0, "Pink: 0 pieces"},
      {"a look shorter than the show", wear(2, "Earrings"), L{{0, 0}}, false, 0, "Earrings: not worn"},
  };
  const game::ShowTags tags = smallShow();
  for (const Case& c : cases) {
    // Each case is judged as a challenge of one row, so the whole code must be met exactly when
    // that row is.
    game::Challenge ch;
    ch.requirements = {c.req};
    auto rows = game::evaluateChallenge(ch, c.look, tags);
    ASSERT_EQ(rows.size(), 1u) << c.what;
    EXPECT_EQ(rows[0].met, c.met) << c.what;
    EXPECT_EQ(rows[0].count, c.count) << c.what;
    EXPECT_EQ(rows[0].reason, c.reason) << c.what;
    EXPECT_EQ(game::dressCodeMet(rows), c.met) << c.what;
  }
}

TEST(DressCode, EveryRowMustBeMet) {
  game::Challenge ch;
  ch.requirements = {wear(1, "Necklace"), tagged("gold", 2, "Gold")};
  const game::ShowTags tags = smallShow();
  // The necklace and the earrings, both item 0, are gold: the first row is met and the second
  // counts 2 of 2. The bare Dress does not matter, as no row asks for it.
  auto rows = game::evaluateChallenge(ch, {{-1, 0}, {0, 0}, {0, 0}, {0, 0}}, tags);
  EXPECT_TRUE(game::dressCodeMet(rows));
  // Earrings item 1 is red, so gold falls to 1 of 2 while the necklace row stays met; one unmet
  // row is enough to fail the code.
  rows = game::evaluateChallenge(ch, {{-1, 0}, {0, 0}, {1, 0}, {0, 0}}, tags);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].met);
  EXPECT_FALSE(rows[1].met);
  EXPECT_EQ(rows[1].needed, 2);
  EXPECT_FALSE(game::dressCodeMet(rows));
}

}  // namespace
}  // namespace challenges_test
