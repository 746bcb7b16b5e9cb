// The coin counter's count-up and the tutorial's instruction sequence.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "screens/game_tutorial.h"
#include "services/coins_adder.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/engine_fixture.h"

namespace {

using game::SaveData;

// Runs the coin counter and the tutorial in small scenes written as JSON, moves time on with
// frames and seconds, and reads the outcome from labels, active flags and saved data. A payment is
// a request left in the counter's fields, which its next update turns into a timed count-up that
// ends in a save. The tutorial is a sequence: each reported action hides its instruction, moves
// the expected step on and starts a wait before the next one shows. Both fixtures' open() runs one
// frame so that the components have started before a test touches them.
class CoinsAdderTest : public testing_support::EngineTest {
 protected:
  void open(int iterations = 10) {
    loadScene(R"({"objects": [
      {"name": "Label", "components": [{"type": "Text"}]},
      {"name": "Anim", "active": false},
      {"name": "Sound", "components": [{"type": "AudioSource"}]},
      {"name": "Counter", "components": [{"type": "CoinsAdder", "coins": "/Label", "coinSound": "/Sound",
        "coinsAnim": "/Anim", "doItrations": )" +
              std::to_string(iterations) + "}]}]}");
    frames(1);
  }
  game::CoinsAdder* counter() { return eng::findObjectOfType<game::CoinsAdder>(); }
  std::string shownText() { return find("/Label")->getComponent<eng::Text>()->text; }
  // Nothing is counted here; the counter takes the request at its next update, so a test must run
  // a frame before looking.
  void pay(int amount) {
    counter()->addCoins = amount;
    counter()->addNow = true;
  }
  // Reads the file on disk rather than SaveData, so it proves that the amount was written, not
  // just credited in memory.
  int savedCoins() { return eng::Json::parse(testing_support::readFile(game::Zarn_SaveLoad::filePath()))["Coins"].get<int>(); }
};

TEST_F(CoinsAdderTest, CountsTheAmountInStepsAndCreditsItExactly) {
  struct Case {
    int amount, iterations;
    std::vector<int> shownEveryTenth;  // the label right after each step, 0.1 s apart
  };
  // The step is the amount divided by the iterations, rounded down but at least 1. 125 in 10 gives
  // steps of 12, which reach 120 and leave 5 for a last step; 7 in 10 would give 0, so it counts
  // by ones and ends after seven. Zero or negative iterations must not reach the division and pay
  // the whole amount at once.
  const Case cases[] = {
      {125, 10, {12, 24, 36, 48, 60, 72, 84, 96, 108, 120}},
      {7, 10, {1, 2, 3, 4, 5, 6, 7}},
      {30, 3, {10, 20, 30}},
      {40, 0, {40}},  // no step count set: all at once
      {40, -4, {40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // Each case starts again from 2000 coins; without the reset the second would start at 2125. It
    // comes before open() because the label shows the balance as soon as the counter has started.
    game::SaveData::ResetInstance();
    game::GameManager::Instance().Initialized = true;
    open(c.iterations);
    EXPECT_EQ(shownText(), "2000");
    pay(c.amount);
    frames(1);  // the count-up starts in the next frame's update, its first step at once
    EXPECT_TRUE(find("/Anim")->activeSelf());
    for (int shown : c.shownEveryTenth) {
      EXPECT_EQ(shownText(), std::to_string(2000 + shown));
      seconds(0.1f);
    }
    // Leaves time for the remainder, 120 to 125 in the first case, and for the save that closes
    // the count-up.
    seconds(0.2f);
    EXPECT_EQ(shownText(), std::to_string(2000 + c.amount));
    EXPECT_EQ(SaveData::Instance().Coins, 2000 + c.amount);
    EXPECT_EQ(savedCoins(), 2000 + c.amount);
    EXPECT_FALSE(find("/Anim")->activeSelf());
  }
}

TEST_F(CoinsAdderTest, TheCountRunsWhileTheGameIsPaused) {
  open();
  // At time scale 0 scaled time stands still, so the steps must be timed by real time. Ten steps
  // of 0.1 s and the remainder fit into the 1.2 s below.
  eng::Time::setTimeScale(0);
  pay(125);
  seconds(1.2f);
  EXPECT_EQ(SaveData::Instance().Coins, 2125);
  EXPECT_EQ(shownText(), "2125");
}

TEST_F(CoinsAdderTest, NothingToAddSavesAndChangesNothing) {
  open();
  // The file is removed first, so finding it afterwards shows that this count-up wrote it.
  std::filesystem::remove(game::Zarn_SaveLoad::filePath());
  pay(0);
  frames(1);
  EXPECT_TRUE(std::filesystem::exists(game::Zarn_SaveLoad::filePath())) << "the count-up ends with a save";
  EXPECT_EQ(SaveData::Instance().Coins, 2000);
  EXPECT_EQ(shownText(), "2000");
  EXPECT_FALSE(find("/Sound")->getComponent<eng::AudioSource>()->isPlaying());
  EXPECT_FALSE(find("/Anim")->activeSelf());
}

TEST_F(CoinsAdderTest, TwoPaymentsBothCount) {
  open();
  pay(50);
  frames(1);
  // pay() overwrites addCoins while the first count-up is still running, so the unpaid part of the
  // 50 must be held elsewhere for the sum to reach 2070.
  pay(20);
  seconds(1.5f);
  EXPECT_EQ(SaveData::Instance().Coins, 2070);
}

TEST_F(CoinsAdderTest, ResetClearsTheRunningValues) {
  open();
  counter()->totalCoins = 5;
  counter()->addCoins = 9;
  // resetNow is a one-shot request: the counter clears it itself after zeroing the values.
  counter()->resetNow = true;
  frames(1);
  EXPECT_EQ(counter()->totalCoins, 0);
  EXPECT_EQ(counter()->addCoins, 0);
  EXPECT_FALSE(counter()->resetNow);
}

class TutorialTest : public testing_support::EngineTest {
 protected:
  // Step 1 is triggered by the buttons anywhere under Categories, including the inactive Shoes,
  // and step 3 by Ready alone. Step 2 has no trigger, so tests report it by hand. Search is
  // stretched over the canvas and comes last among its children, so once active it is drawn over
  // the buttons.
  void open() {
    loadScene(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Categories", "transform": {"position": [-300, -600], "size": [400, 200]}, "children": [
          {"name": "Hair", "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "Shoes", "active": false, "transform": {"position": [150, 0]}, "components": [
            {"type": "Image"}, {"type": "Button"}]}]},
        {"name": "Ready", "transform": {"position": [300, 0]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Search", "active": false, "transform": {"stretch": true}, "components": [{"type": "Image"}]}]},
      {"name": "Frame", "active": false},
      {"name": "I1", "active": false}, {"name": "I2", "active": false}, {"name": "I3", "active": false},
      {"name": "Tutorial", "components": [{"type": "GameTutorial", "Instruction": ["/I1", "/I2", "/I3"],
        "MsgPanel": "/Frame"}], "children": [
        {"name": "Step1", "components": [{"type": "TutorialTrigger", "step": 1, "within": ["/Canvas/Categories"]}]},
        {"name": "Step3", "components": [{"type": "TutorialTrigger", "step": 3, "buttons": ["/Canvas/Ready"]}]}]}]})");
    frames(1);
  }
  game::GameTutorial* tutorial() { return eng::findObjectOfType<game::GameTutorial>(); }
  // Which of the three instructions are shown, as "100" for the first only.
  std::string showing() {
    std::string s;
    for (const char* p : {"/I1", "/I2", "/I3"}) s += find(p)->activeSelf() ? '1' : '0';
    return s;
  }
  bool frameShown() { return find("/Frame")->activeSelf(); }
};

TEST_F(TutorialTest, InstructionsFollowTheirActionsThreeSecondsApart) {
  open();
  EXPECT_EQ(showing(), "100");
  EXPECT_TRUE(frameShown());
  // Despite its name, ShowInstruction(n) reports that the action of step n is done. It counts only
  // when n is the expected step; it then hides that instruction, and the next one comes up three
  // seconds later.
  tutorial()->ShowInstruction(2);  // not the one showing
  EXPECT_EQ(showing(), "100");
  tutorial()->ShowInstruction(1);
  // If the repeat counted, the expected step would be 3 instead of 2.
  tutorial()->ShowInstruction(1);  // the second call is ignored
  EXPECT_EQ(showing(), "000");
  EXPECT_FALSE(frameShown());
  EXPECT_EQ(tutorial()->expected(), 2);
  // 2.9 s and then 0.2 s bracket the three-second wait from both sides.
  seconds(2.9f);
  EXPECT_EQ(showing(), "000");
  seconds(0.2f);
  EXPECT_EQ(showing(), "010");
  EXPECT_TRUE(frameShown());
  tutorial()->ShowInstruction(2);
  seconds(3.1f);
  EXPECT_EQ(showing(), "001");
  tutorial()->ShowInstruction(3);
  seconds(10);
  EXPECT_EQ(showing(), "000") << "after the last instruction nothing more shows";
  EXPECT_FALSE(frameShown());
}

TEST_F(TutorialTest, AnActionDoneBeforeItsInstructionSkipsIt) {
  open();
  tutorial()->ShowInstruction(1);
  seconds(1);
  tutorial()->ShowInstruction(3);  // two steps ahead: ignored
  // Step 2 is expected from the moment step 1 is done, even though its hint is not up yet, so it
  // can be completed during the wait.
  tutorial()->ShowInstruction(2);  // the item picked before its hint came up
  EXPECT_EQ(tutorial()->expected(), 3);
  // The wait still runs from the first action: 1 s and 2.1 s make 3.1 s. What shows is the step
  // expected when the wait ends, here the third.
  seconds(2.1f);
  EXPECT_EQ(showing(), "001") << "the hint of the step done is skipped";
  EXPECT_TRUE(frameShown());
  tutorial()->ShowInstruction(3);
  seconds(1);
  // After the third step expected() is 4, so this call matches it; only the length of the
  // instruction list can turn it away.
  tutorial()->ShowInstruction(4);  // past the last one: nothing waits
  seconds(3);
  EXPECT_EQ(showing(), "000");
  EXPECT_FALSE(frameShown());
  // Every step done at once: nothing shows after the wait.
  open();
  tutorial()->ShowInstruction(1);
  tutorial()->ShowInstruction(2);
  tutorial()->ShowInstruction(3);
  seconds(3.5f);
  EXPECT_EQ(showing(), "000");
  EXPECT_FALSE(frameShown());
  EXPECT_EQ(tutorial()->expected(), 4);
}

TEST_F(TutorialTest, AnActionSetsNormalSpeed) {
  open();
  eng::Time::setTimeScale(0);
  tutorial()->ShowInstruction(1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(TutorialTest, TriggersHookTheButtonsOfTheirStep) {
  open();
  find("/Canvas/Ready")->getComponent<eng::Button>()->press();  // step 3 while step 1 shows
  EXPECT_EQ(showing(), "100");
  // Buttons that are hidden at the start may be shown later, so the trigger must hook them while
  // they are still inactive.
  find("/Canvas/Categories/Shoes")->getComponent<eng::Button>()->press();  // inactive buttons are hooked too
  EXPECT_EQ(showing(), "000");
  seconds(3.1f);
  find("/Canvas/Categories/Hair")->getComponent<eng::Button>()->press();  // step 1 again: ignored
  EXPECT_EQ(showing(), "010");
  tutorial()->ShowInstruction(2);
  seconds(3.1f);
  find("/Canvas/Ready")->getComponent<eng::Button>()->press();
  EXPECT_EQ(showing(), "000");
  EXPECT_EQ(tutorial()->expected(), 4);
}

TEST_F(TutorialTest, AnInstructionShowsOnlyWhileItsActionCanBeDone) {
  open();
  frames(1);
  EXPECT_EQ(showing(), "100");
  // Covering the buttons hides the instruction without completing it: the expected step stays the
  // same and the hint returns when the panel closes. The 0.3 s pauses give the tutorial time to
  // notice each change.
  find("/Canvas/Search")->setActive(true);  // a panel drawn over the buttons
  seconds(0.3f);
  EXPECT_EQ(showing(), "000");
  EXPECT_FALSE(frameShown());
  find("/Canvas/Search")->setActive(false);
  seconds(0.3f);
  EXPECT_EQ(showing(), "100");
  EXPECT_TRUE(frameShown());
  find("/Canvas/Categories")->setActive(false);  // the buttons hidden
  seconds(0.3f);
  EXPECT_EQ(showing(), "000");
  find("/Canvas/Categories")->setActive(true);
  seconds(0.3f);
  tutorial()->ShowInstruction(1);
  seconds(3.1f);
  find("/Canvas/Search")->setActive(true);
  seconds(0.3f);
  EXPECT_EQ(showing(), "010") << "a step without triggers always shows";
  find("/Canvas/Search")->setActive(false);
  tutorial()->ShowInstruction(2);
  // Ready is hidden during the wait, so the three seconds run out with no way to do step 3. The
  // instruction is held back, not dropped, and appears soon after the button returns.
  find("/Canvas/Ready")->setActive(false);
  seconds(3.1f);
  EXPECT_EQ(showing(), "000") << "the ready step waits for its button";
  find("/Canvas/Ready")->setActive(true);
  seconds(0.3f);
  EXPECT_EQ(showing(), "001");
}

TEST_F(TutorialTest, ATutorialWithoutPanelsDoesNothing) {
  loadScene(R"({"objects": [{"name": "Tutorial", "components": [{"type": "GameTutorial"}]}]})");
  frames(1);
  tutorial()->ShowInstruction(1);
  // Longer than the three-second wait, so anything still pending from the call would have come
  // due. With no instruction list and no panel, nothing may be left waiting.
  seconds(4);
  EXPECT_FALSE(tutorial()->waiting());
}

}  // namespace
