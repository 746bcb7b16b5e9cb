// The main menu's "Daily challenge" card in the real menu scene: what it shows across days
// and a clock set back, and that its button opens the day's show with the challenge.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "screens/main_menu_daily.h"
#include "shows/challenge_progress.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/scene_names.h"
#include "support/engine_fixture.h"

namespace {

using game::GameDate;

// A fixed date makes the picked challenge and the streak texts independent of the machine's clock.
const GameDate kDay0 = GameDate::fromCivil(2027, 1, 4);
const std::string kCard = "/Canvas/MenuPanel/DailyCard";

class DailyCardTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Progress and the pinned date live outside the fixture, so both are put in a known state
    // before the scene loads and the card first reads them.
    game::reloadChallengeProgress();
    game::setToday(kDay0);
    useGameScenes();
    ASSERT_TRUE(engine->scenes.loadSceneNow("MyMainMenu"));
    frames(1);
  }
  void TearDown() override {
    // An empty value removes the pinned date; without this, later tests in the same process would
    // still run on the fixed day.
    game::setToday(std::nullopt);
    game::reloadChallengeProgress();
    EngineTest::TearDown();
  }
  std::string text(const std::string& child) {
    eng::GameObject* g = find(kCard + "/" + child);
    eng::Text* t = g ? g->getComponent<eng::Text>() : nullptr;
    // A missing label gives a readable text that matches no expectation, so the failure names the
    // child instead of crashing.
    return t ? t->text : "<no label " + child + ">";
  }
  int litStars() {
    int n = 0;
    for (int i = 1; i <= 3; ++i) {
      eng::GameObject* g = find(kCard + "/Star" + std::to_string(i));
      // A star counts as lit when it is visible and fully opaque; a dimmed star with a lower alpha
      // does not count.
      if (g && g->activeInHierarchy() && g->getComponent<eng::Image>()->color.a == 1.0f) ++n;
    }
    return n;
  }
  // What the card must show of the day's challenge.
  void expectChallengeOf(GameDate day) {
    const game::DailyPick pick = game::dailyChallenge(day);
    const game::Challenge* c = game::findChallenge(pick.show, pick.id);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(text("Title"), c->title);
    const std::vector<std::string> titles = {"Fancy Dress Ball", "Casual Culture", "Bonfire Night"};
    const auto& shows = game::showComponents();
    // The position of the show in showComponents() selects its title, so the list above must keep
    // that order. A show that is not in a list of three gives 3, and at() then throws.
    const auto at = std::find(shows.begin(), shows.end(), pick.show) - shows.begin();
    EXPECT_EQ(text("Show"), titles.at(static_cast<std::size_t>(at)));
  }
};

TEST_F(DailyCardTest, FollowsTheDaysAndAClockSetBack) {
  expectChallengeOf(kDay0);
  EXPECT_EQ(text("Reward"), "First win today: +50 coins");
  EXPECT_EQ(text("Streak"), "Play today to start a streak");
  EXPECT_EQ(litStars(), 0);

  const game::DailyPick first = game::dailyChallenge(kDay0);
  // Two stars on the first win of the day pay the bonus and begin the streak. The same two stars
  // are expected again below, when the clock returns to this day.
  EXPECT_EQ(game::recordChallengeResult(first.show, first.id, 2, kDay0), game::kDailyFirstWinBonus);
  frames(1);
  game::setToday(kDay0.plus(1));
  frames(1);
  expectChallengeOf(kDay0.plus(1));
  EXPECT_EQ(text("Reward"), "First win today: +50 coins, streak +20");
  EXPECT_EQ(text("Streak"), "Streak: 1 day");

  // Back to the day already won: its stars, no second bonus.
  game::setToday(kDay0);
  frames(1);
  expectChallengeOf(kDay0);
  EXPECT_EQ(litStars(), 2);
  EXPECT_EQ(text("Reward"), "Won today: come back tomorrow");

  // Two days on, the streak has lapsed.
  game::setToday(kDay0.plus(2));
  // The only win was on 4 January and today is now 6 January. The 5th was missed, so the streak
  // part of the reward disappears again.
  frames(1);
  EXPECT_EQ(text("Streak"), "Play today to start a streak");
  EXPECT_EQ(text("Reward"), "First win today: +50 coins");
}

TEST_F(DailyCardTest, ItsButtonOpensTheDaysShowWithTheChallenge) {
  eng::GameObject* go = find(kCard + "/Go");
  ASSERT_TRUE(go && go->activeInHierarchy());
  go->getComponent<eng::Button>()->press();
  frames(1);
  const game::DailyPick pick = game::dailyChallenge(kDay0);
  // The button leaves the show and the challenge id in the game manager, where they outlive the
  // change of scene.
  EXPECT_EQ(game::GameManager::Instance().challengeShow, pick.show);
  EXPECT_EQ(game::GameManager::Instance().challengeId, pick.id);
  EXPECT_EQ(game::GameManager::Instance().selectedmode, 1);
  // The scene changes only after a loading time, so the simulated clock has to run past it before
  // the active scene is read.
  seconds(7);
  const auto& shows = game::showComponents();
  const auto index = std::find(shows.begin(), shows.end(), pick.show) - shows.begin();
  // The index in showComponents() is cast straight to LoadLevel, so the enum and that list must
  // keep the same order.
  EXPECT_EQ(engine->scenes.activeScene().name(), game::SceneName(static_cast<game::LoadLevel>(index)));
}

}  // namespace
