// The show selection's challenge list in the real scene: each show's rows with their details,
// reward and earned stars; Play names the challenge for the show and opens its scene; a
// challenge that does not exist starts nothing.
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/ui/graphic.h"
#include "screens/challenge_list.h"
#include "shows/challenge_progress.h"
#include "shows/challenge_round.h"
#include "state/game_manager.h"
#include "support/engine_fixture.h"

namespace challenge_list_test {
namespace {

// A prefix, to which the row's number is added. Rows count from 1 and challenges from 0, so
// challenges[0] is shown in Row1.
constexpr const char* kRows = "/Canvas/ChallengeSelection/Viewport/Content/Row";

class ChallengeListTest : public testing_support::EngineTest {
 protected:
  // The day is fixed before the scene loads, so nothing the list shows can depend on the date the
  // tests are run.
  void SetUp() override {
    EngineTest::SetUp();
    game::setToday(game::GameDate::fromCivil(2027, 1, 4));
    useGameScenes();
    ASSERT_TRUE(engine->scenes.loadSceneNow("ShowSelection"));
    frames(2);
  }
  // The fixed day and the challenge progress outlive a single test's scene, so both are put back
  // before the base fixture's own teardown; otherwise stars recorded in one test could show up in
  // the next.
  void TearDown() override {
    game::setToday(std::nullopt);
    game::reloadChallengeProgress();
    EngineTest::TearDown();
  }
  game::ChallengeList& list() { return *eng::findObjectOfType<game::ChallengeList>(); }
  // A missing object or text is reported as a failure with its path and read as an empty string,
  // so the test goes on to its other checks instead of following a null pointer.
  std::string text(const std::string& path) {
    eng::GameObject* g = find(path);
    auto* t = g ? g->getComponent<eng::Text>() : nullptr;
    EXPECT_TRUE(t) << path;
    return t ? t->text : std::string();
  }
  bool active(const std::string& path) {
    eng::GameObject* g = find(path);
    EXPECT_TRUE(g) << path;
    return g && g->activeInHierarchy();
  }
};

TEST_F(ChallengeListTest, EachTabListsItsShowsChallengesWithRewardAndStars) {
  // Recorded before the list opens, so that one row has stars to show.
  game::recordChallengeResult("CasualLook", "pink-picnic", 2, game::today());
  list().Open();
  EXPECT_FALSE(active("/Canvas/ModeSelection"));
  const struct {
    int tab;
    const char* show;
  } tabs[] = {{0, "FancyDressShow"}, {1, "CasualLook"}, {2, "BoneFireLook"}, {0, "FancyDressShow"}};
  // The first tab comes round again at the end, which checks that rows already filled for other
  // shows are filled afresh.
  for (const auto& t : tabs) {
    SCOPED_TRACE(t.show);
    list().ShowList(t.tab);
    const auto& challenges = game::showChallenges(t.show).challenges;
    ASSERT_FALSE(challenges.empty());
    for (size_t i = 0; i < challenges.size(); ++i) {
      const std::string row = kRows + std::to_string(i + 1);
      const game::Challenge& c = challenges[i];
      ASSERT_TRUE(active(row)) << row;
      EXPECT_EQ(text(row + "/Title"), c.title);
      EXPECT_EQ(text(row + "/Brief"), c.brief);
      EXPECT_EQ(text(row + "/Reward"), "Up to " + std::to_string(game::rewardOf(c)) + " coins");
      const int earned = game::starsOf(t.show, c.id);
      // Stars light from the left: with 2 earned, Star1 and Star2 are on and Star3 is off.
      for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(active(row + "/Stars/Star" + std::to_string(s) + "/On"), s <= earned) << row << " star " << s;
    }
    // Rows made for a longer list stay hidden.
    for (size_t i = challenges.size() + 1; find(kRows + std::to_string(i)); ++i) EXPECT_FALSE(active(kRows + std::to_string(i)));
    EXPECT_FALSE(active("/Canvas/ChallengeSelection/Empty"));
  }
  // The loop above compares the rows with starsOf, and would agree even if both had missed the
  // recorded result. This looks up the challenge that earned 2 stars and checks its second star
  // directly.
  list().ShowList(1);
  const auto& casual = game::showChallenges("CasualLook").challenges;
  const auto at = std::find_if(casual.begin(), casual.end(), [](const game::Challenge& c) { return c.id == "pink-picnic"; });
  ASSERT_NE(at, casual.end());
  EXPECT_TRUE(active(kRows + std::to_string(at - casual.begin() + 1) + "/Stars/Star2/On"));
  list().Close();
  EXPECT_TRUE(active("/Canvas/ModeSelection"));
}

TEST_F(ChallengeListTest, PlayNamesTheChallengeAndOpensItsShow) {
  list().Open();
  list().ShowList(2);
  // Play takes the index from 0, so 3 is the fourth challenge, the one in Row4.
  ASSERT_TRUE(list().Play(3));
  EXPECT_FALSE(list().Play(4)) << "one challenge is opened at a time";
  const game::GameManager& run = game::GameManager::Instance();
  EXPECT_EQ(run.selectedmode, 1);
  EXPECT_EQ(run.challengeShow, "BoneFireLook");
  EXPECT_EQ(run.challengeId, game::showChallenges("BoneFireLook").challenges[3].id);
  // The scene does not change within the call to Play, so time has to pass before the new one is
  // checked.
  seconds(3);
  EXPECT_EQ(engine->scenes.activeScene().name(), "BoneFireDressUp");
  EXPECT_NE(game::currentChallenge("BoneFireLook"), nullptr);
  EXPECT_EQ(game::currentChallenge("CasualLook"), nullptr) << "the challenge belongs to its show";
}

// startChallenge answers with the name of the scene to open, or an empty string when the show or
// the challenge is unknown. The refusals come first, while no challenge has been named, so the
// empty challengeId below shows that they stored nothing.
TEST_F(ChallengeListTest, NoChallengeStartsForAnUnknownRowOrId) {
  list().Open();
  EXPECT_FALSE(list().Play(99));
  EXPECT_TRUE(log->contains("has no challenge 99"));
  EXPECT_EQ(game::startChallenge("CasualLook", "no-such-challenge"), "");
  EXPECT_EQ(game::startChallenge("NoShow", "pink-picnic"), "");
  EXPECT_TRUE(game::GameManager::Instance().challengeId.empty());
  EXPECT_EQ(engine->scenes.activeScene().name(), "ShowSelection");
  // A named challenge outside the competition mode is not played.
  ASSERT_EQ(game::startChallenge("CasualLook", "pink-picnic"), "CasualCulture");
  // The challenge's name is still set here; leaving mode 1 is enough to make currentChallenge
  // answer null.
  game::GameManager::Instance().selectedmode = 0;
  EXPECT_EQ(game::currentChallenge("CasualLook"), nullptr);
}

}  // namespace
}  // namespace challenge_list_test
