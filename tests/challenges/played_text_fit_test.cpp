// The texts made while playing fit their labels in every language at every text size: the
// wardrobe's dress code checklist with every shipped challenge's title and requirement labels,
// the results' stars panel, the show selection's list of challenges, and the main menu's daily challenge card with its
// titles, shows, rewards and streaks.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/accessibility.h"
#include "platform/core/translate.h"
#include "platform/io/language.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture_cache.h"
#include "shows/challenge_round.h"
#include "shows/challenges.h"
#include "support/engine_fixture.h"
#include "support/label_fit.h"

namespace {

// Measures translated texts against the labels that show them. Each test loads a scene, takes the
// boxes of its labels, and gives faultsOf a callback that pairs boxes with texts. faultsOf runs
// the callback once for each language, tries each pair at every text size and returns the misfits
// as one string, so a test passes when that string is empty. The boxes are taken once, up front,
// but the texts have to be made inside the callback, after the language has changed.
const char* const kShows[] = {"FancyDressShow", "CasualLook", "BoneFireLook"};

class PlayedTextFitTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    useGameScenes();
  }
  void TearDown() override {
    // The language and the started challenge are reached without the engine object, so they are
    // put back here rather than left to the engine's own teardown.
    eng::Language::use("en");
    game::leaveChallenge();
    testing_support::EngineTest::TearDown();
  }
  // A failed ASSERT returns from this function only: the test is marked as failed, but its caller
  // goes on with whatever scene is active.
  void open(const std::string& scene) {
    ASSERT_TRUE(engine->scenes.loadSceneNow(scene)) << scene;
    frames(1);
  }
  // A missing object is recorded as a failure and gives an empty box, so the test goes on without
  // a null dereference.
  testing_support::LabelBox box(const std::string& path) {
    eng::GameObject* g = find(path);
    EXPECT_TRUE(g) << path;
    return g ? testing_support::labelBox(*g) : testing_support::LabelBox{};
  }
  // Each language and text size: `texts` (made in the language in use) against their boxes.
  template <class MakeTexts>
  std::string faultsOf(const MakeTexts& texts) {
    // Misfits are gathered rather than expected one by one, so one run reports them for all
    // languages and sizes together.
    std::ostringstream faults;
    for (const auto& lang : eng::Language::all()) {
      EXPECT_TRUE(eng::Language::use(lang.code));
      // The list returned by texts() lives until this loop ends, so the references to its pairs
      // stay valid.
      for (const auto& [label, shown] : texts())
        for (int size : eng::access::kTextSizes)
          if (std::string why = testing_support::misfit(renderer, label, shown, size); !why.empty())
            faults << lang.code << " " << why << "\n";
    }
    // A test may open another scene after this call, as the checklist test does for each show, and
    // that scene should load in English.
    eng::Language::use("en");
    return faults.str();
  }
  // Has to stay above renderer, which is built from it: members are initialised in the order of
  // their declaration and destroyed in reverse.
  eng::TextureCache cache;
  eng::TextRenderer renderer{cache};
};

using Texts = std::vector<std::pair<testing_support::LabelBox, std::string>>;

// Visits only the shows named in kShows, so a new show has to be added there for its challenges to
// be checked.
template <class Each>
void forEveryChallenge(const Each& each) {
  for (const char* s : kShows)
    for (const auto& c : game::showChallenges(s).challenges) each(c);
}

TEST_F(PlayedTextFitTest, EveryChallengesChecklistAndResultFitInTheShow) {
  const std::string list = "/Canvas/GamePanel/Wardrobe/DressCode";
  for (const char* show : kShows) {
    const auto& challenges = game::showChallenges(show).challenges;
    // front() on an empty list is undefined, so the test ends here, without trying the shows that
    // follow.
    ASSERT_FALSE(challenges.empty()) << show;
    // startChallenge gives the name of the scene to load. The first challenge is enough to reach
    // the show's labels; the texts of the others are then tried in the same boxes.
    open(game::startChallenge(show, challenges.front().id));
    // All requirement labels are tried in the first row, which speaks for the other rows only
    // while they have the same size.
    const auto title = box(list + "/Title"), row = box(list + "/Row1/Label");
    const std::string result = "/Canvas/LevelComplete/ChallengeResult";
    const auto resultTitle = box(result + "/Title"), margin = box(result + "/Margin"), paid = box(result + "/Paid");
    // Comparing with an empty string, rather than testing for emptiness, makes a failure print the
    // misfits themselves.
    EXPECT_EQ(faultsOf([&] {
                Texts t;
                for (const auto& c : challenges) {
                  t.emplace_back(title, eng::tr(c.title));
                  t.emplace_back(resultTitle, eng::tr(c.title));
                  for (const auto& r : c.requirements) t.emplace_back(row, eng::tr(r.label));
                }
                // In English 1 takes the singular, 2 the plural, and 150 the plural with three
                // digits.
                for (long points : {1L, 2L, 150L}) {
                  t.emplace_back(margin, eng::trn("Lost by {n} point", "Lost by {n} points", points));
                  t.emplace_back(margin, eng::trn("Won by {n} point", "Won by {n} points", points));
                  t.emplace_back(paid, eng::trn("+{n} coin", "+{n} coins", points));
                }
                t.emplace_back(paid, eng::tr("Stars kept"));
                t.emplace_back(paid, eng::tr("No stars"));
                return t;
              }),
              "")
        << show;
  }
}

TEST_F(PlayedTextFitTest, TheDailyCardHoldsEveryTitleRewardAndStreak) {
  open("MyMainMenu");
  const std::string card = "/Canvas/MenuPanel/DailyCard";
  const auto title = box(card + "/Title"), show = box(card + "/Show"), reward = box(card + "/Reward"),
             streak = box(card + "/Streak");
  EXPECT_EQ(faultsOf([&] {
              Texts t;
              forEveryChallenge([&](const game::Challenge& c) { t.emplace_back(title, eng::tr(c.title)); });
              // These are the English names that tr looks up, not the identifiers in kShows.
              for (const char* s : {"Fancy Dress Ball", "Casual Culture", "Bonfire Night"}) t.emplace_back(show, eng::tr(s));
              // The largest bonus and streak reward the card can name.
              t.emplace_back(reward, eng::trf("First win today: +{0} coins, streak +{1}", {"50", "70"}));
              t.emplace_back(reward, eng::trf("First win today: +{0} coins", {"50"}));
              t.emplace_back(reward, eng::tr("Won today: come back tomorrow"));
              t.emplace_back(title, eng::tr("No daily challenge today"));
              // Some languages, Polish and Russian among them, use different plural forms for 1, 2
              // and 5; 365 adds the width of three digits.
              for (long days : {1L, 2L, 5L, 365L}) t.emplace_back(streak, eng::trn("Streak: {n} day", "Streak: {n} days", days));
              t.emplace_back(streak, eng::tr("Play today to start a streak"));
              return t;
            }),
            "");
}

TEST_F(PlayedTextFitTest, TheChallengeListsRowsHoldEveryChallenge) {
  open("ShowSelection");
  // The boxes come from the row template, so no row of a particular challenge has to be found.
  const std::string row = "/Canvas/ChallengeSelection/Viewport/Content/RowTemplate";
  const auto title = box(row + "/Title"), details = box(row + "/Details"), brief = box(row + "/Brief"),
             reward = box(row + "/Reward");
  EXPECT_EQ(faultsOf([&] {
              Texts t;
              forEveryChallenge([&](const game::Challenge& c) {
                t.emplace_back(title, eng::tr(c.title));
                t.emplace_back(brief, eng::tr(c.brief));
              });
              for (const char* level : {"Easy", "Medium", "Hard"}) {
                // The level is translated first and then put into the translated pattern, so both
                // parts are in the same language: in English, Easy with 5 below gives "Easy - 5
                // minutes".
                t.emplace_back(details, eng::trf("{0} - no clock", {eng::tr(level)}));
                for (long minutes : {1L, 5L})
                  t.emplace_back(details, eng::trn("{0} - {n} minute", "{0} - {n} minutes", minutes, {eng::tr(level)}));
              }
              t.emplace_back(reward, eng::trf("Up to {0} coins", {"150"}));
              return t;
            }),
            "");
}

}  // namespace
