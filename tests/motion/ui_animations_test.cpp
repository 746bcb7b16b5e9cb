// UIAnimationsManager (elements popping in one after another) and ScalePingPong (a pulse).
#include <gtest/gtest.h>

#include "motion/scale_ping_pong.h"
#include "motion/ui_animations_manager.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

// Drives two motion components through small JSON scenes, one simulated frame at a time, and
// compares visibility, scale, colour and rotation with values worked out by hand. Each test calls
// its fixture's load first, which builds the scene and caches raw pointers into it, then advances
// the clock with frames or seconds and reads the state. Those pointers belong to the latest load,
// so a test that loads again must not keep earlier ones. Counts assume 60 frames per second, so
// 0.3 s is 18 frames.
class UIAnimationsTest : public testing_support::EngineTest {
 protected:
  // A panel with elements E1..E3 (images, scale 3 in the scene) and a second group G.
  void load(const std::string& fields, bool panelActive = true) {
    // The fields are pasted straight after a comma and before a closing brace, so they must be
    // non-empty JSON members without a trailing comma.
    loadScene(std::string(R"({"objects": [{"name": "Panel", "active": )") + (panelActive ? "true" : "false") +
              R"(, "components": [{"type": "UIAnimationsManager", )" + fields + R"(}], "children": [
        {"name": "E1", "transform": {"scale": [3, 3, 3]}, "components": [{"type": "Image"}]},
        {"name": "E2", "transform": {"scale": [3, 3, 3]}, "components": [{"type": "Image"}]},
        {"name": "E3", "transform": {"scale": [3, 3, 3]}, "components": [{"type": "Image"}]},
        {"name": "G"}]}]})");
    panel = find("/Panel");
    // A failed ASSERT leaves this helper alone, not the calling test.
    ASSERT_NE(panel, nullptr);
    anim = panel->getComponent<game::UIAnimationsManager>();
    // Some tests load several scenes in a row; without this the list would still hold pointers
    // into the previous scene and shown() would grow beyond four digits.
    e.clear();
    for (const char* n : {"E1", "E2", "E3"}) e.push_back(panel->find(n));
    g = panel->find("G");
  }
  // Which of E1, E2, E3, G are active, as "1100".
  std::string shown() const {
    // Reads each object's own flag, so the answer does not depend on whether the panel above is
    // active.
    std::string s;
    for (auto* x : e) s += x->activeSelf() ? '1' : '0';
    s += g->activeSelf() ? '1' : '0';
    return s;
  }
  const char* kThree = R"("scaleAbleItems": ["E1", "E2", "E3"], "nonScaleAbleItems": ["G"])";
  eng::GameObject* panel = nullptr;
  game::UIAnimationsManager* anim = nullptr;
  std::vector<eng::GameObject*> e;
  eng::GameObject* g = nullptr;
};

TEST_F(UIAnimationsTest, ElementsAppearAThirdOfASecondApartAndTheSecondGroupAfterTheLast) {
  load(kThree);
  EXPECT_EQ(shown(), "1000") << "the first element at once";
  struct Step {
    int frame;  // at 60 frames per second
    const char* expected;
  };
  // Each change is pinned from both sides: E2 at 0.3 s is still hidden in frame 17 and shown in
  // 18, E3 follows at 36 (0.6 s) and G at 54 (0.9 s).
  const Step steps[] = {{17, "1000"}, {18, "1100"}, {35, "1100"}, {36, "1110"}, {53, "1110"}, {54, "1111"}};
  int done = 0;
  for (const auto& s : steps) {
    // Step frames are absolute but frames() advances relatively, so the calls are 17, 1, 17, 1,
    // 17, 1.
    frames(s.frame - done);
    done = s.frame;
    EXPECT_EQ(shown(), s.expected) << "at frame " << s.frame;
  }
}

TEST_F(UIAnimationsTest, EachElementScalesFromZeroToOneWhateverItsSceneScale) {
  load(kThree);
  EXPECT_EQ(e[0]->transform().localScale, (eng::Vec3{0, 0, 0}));
  // E3 is already at zero although its turn is 0.6 s away.
  EXPECT_EQ(e[2]->transform().localScale, (eng::Vec3{0, 0, 0}));
  seconds(0.5f);
  EXPECT_NEAR(e[0]->transform().localScale.x, 0.5f, 1e-3) << "linear by default, one second";
  // At 1.7 s in all, E3, which started at 0.6 s and takes one second, has been finished for 0.1 s.
  seconds(1.2f);
  for (auto* x : e) EXPECT_EQ(x->transform().localScale, (eng::Vec3{1, 1, 1})) << x->name;
}

TEST_F(UIAnimationsTest, FromToScalesBetweenTheGivenScalesWithTheChosenEase) {
  load(std::string(kThree) + R"(, "fromTo": true, "scaleFrom": [0.5, 0.5, 1], "scaleTo": [2, 2, 1],
      "scaleType": "easeOutBounce", "scaleTime": 0.5)");
  EXPECT_EQ(e[0]->transform().localScale, (eng::Vec3{0.5f, 0.5f, 1}));
  seconds(0.25f);
  // A quarter second is half of scaleTime, so the ease is evaluated at 0.5 and spread over the 1.5
  // between 0.5 and 2.
  float expected = 0.5f + 1.5f * eng::tween::evaluate(eng::tween::Ease::EaseOutBounce, 0.5f);
  EXPECT_NEAR(e[0]->transform().localScale.x, expected, 1e-3);
  seconds(1.0f);
  EXPECT_EQ(e[2]->transform().localScale, (eng::Vec3{2, 2, 1}));
}

TEST_F(UIAnimationsTest, LoopRestartsTheSequenceAfterTwiceTheLoopDelay) {
  load(std::string(kThree) + R"(, "inLoop": true)");
  EXPECT_NEAR(anim->loopDelay, 3.9f, 1e-5) << "(1 + 0.3) x 3";
  // Twice 3.9 s is 7.8 s, or 468 frames, so this stops one frame short of the limit.
  frames(467);
  EXPECT_EQ(shown(), "1111");
  frames(2);  // 7.8 s reached in frame 468; the restart runs in the next frame
  EXPECT_EQ(shown(), "1000") << "everything hidden again, the first element back at once";
  // One frame of a one-second linear scale gives about 0.017, which shows that the scale began
  // again from zero.
  EXPECT_LT(e[0]->transform().localScale.x, 0.05f);
  frames(18);
  EXPECT_EQ(shown(), "1100");
}

TEST_F(UIAnimationsTest, FadeInGoesFromTransparentToOpaqueWhite) {
  load(std::string(kThree) + R"(, "alphaChange": true)");
  auto* image = e[0]->getComponent<eng::Image>();
  EXPECT_EQ(image->color, (eng::Color{0, 0, 0, 0}));
  seconds(0.5f);
  EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
  // Red is already full while alpha is halfway, so the fade runs through alpha and not from black
  // to white.
  EXPECT_EQ(image->color.r, 1);
  seconds(0.6f);
  EXPECT_NEAR(image->color.a, 1, 1e-4);
  EXPECT_NEAR(e[2]->getComponent<eng::Image>()->color.a, 0.5f, 0.02f) << "the third one began 0.6 s later";
}

TEST_F(UIAnimationsTest, FadeInLastsTheSquareOfAppearTime) {
  load(std::string(kThree) + R"(, "alphaChange": true, "appearTime": 2)");
  auto* image = e[0]->getComponent<eng::Image>();
  // With appearTime 2 the fade takes 2 x 2 = 4 s, so alpha is at half after 2 s and full by 4.1 s.
  seconds(2.0f);
  EXPECT_NEAR(image->color.a, 0.5f, 0.02f) << "120 steps of 1/30 s";
  seconds(2.1f);
  EXPECT_NEAR(image->color.a, 1, 1e-4);
}

TEST_F(UIAnimationsTest, RealTimeSequenceRunsWhileTheGameIsPausedButTheLoopTimerDoesNot) {
  load(std::string(kThree) + R"(, "ignoreTime": true, "inLoop": true, "animationType": "forthAnimType",
      "noOfRotations": 360)");
  // Set after the load, so the sequence has already started when scaled time stops.
  eng::Time::setTimeScale(0);
  seconds(1.0f);
  EXPECT_EQ(shown(), "1111");
  EXPECT_EQ(e[0]->transform().localScale, (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(e[0]->transform().localEulerAngles.z, 360) << "the turn keeps to real time too";
  // Well past the 7.8 s at which the default timings would restart the loop, so an unchanged
  // timeCount means that timer follows scaled time.
  seconds(10);
  EXPECT_EQ(anim->timeCount, 0);
  EXPECT_EQ(shown(), "1111") << "no loop restart on real time";
}

TEST_F(UIAnimationsTest, TurnAboutTheAxisOfTheAnimationType) {
  struct Case {
    const char* type;
    eng::Vec3 expected;
  };
  // noOfRotations is taken as degrees: 45 turns the element by 45 about x, y or z, and
  // firstAnimType ignores it.
  const Case cases[] = {
      {"firstAnimType", {0, 0, 0}}, {"secondAnimType", {45, 0, 0}}, {"thirdAnimType", {0, 45, 0}}, {"forthAnimType", {0, 0, 45}}};
  for (const auto& c : cases) {
    load(std::string(kThree) + R"(, "noOfRotations": 45, "animationType": ")" + c.type + "\"");
    seconds(1.1f);
    EXPECT_EQ(e[0]->transform().localEulerAngles, c.expected) << c.type;
  }
}

// The loop's half period counts the initial delay, whether or not the sequence waits for it.
TEST_F(UIAnimationsTest, TheLoopDelayIncludesTheInitialDelay) {
  for (const char* waits : {"true", "false"}) {
    SCOPED_TRACE(waits);
    // The value is pasted without quotes, so it arrives as a JSON boolean.
    load(std::string(kThree) + R"(, "inLoop": true, "initialDelay": 0.5, "isInitialDelay": )" + waits);
    EXPECT_NEAR(anim->loopDelay, 0.5f + 3.9f, 1e-5) << "0.5 + (1 + 0.3) x 3";
  }
}

TEST_F(UIAnimationsTest, InitialDelayWaitsBeforeTheFirstElement) {
  load(std::string(kThree) + R"(, "isInitialDelay": true, "initialDelay": 0.5)");
  EXPECT_EQ(shown(), "0000");
  // Half a second is 30 frames; 29 must still show nothing.
  frames(29);
  EXPECT_EQ(shown(), "0000");
  frames(1);
  EXPECT_EQ(shown(), "1000");
}

TEST_F(UIAnimationsTest, EmptyListHidesTheSecondGroupForGoodAndMissingEntriesAreSkipped) {
  load(R"("scaleAbleItems": [], "nonScaleAbleItems": ["G"])");
  // G is revealed after the last element, so with no elements its turn does not come, however long
  // the wait.
  seconds(3);
  EXPECT_FALSE(g->activeSelf());

  load(R"("scaleAbleItems": [null, "E2"], "nonScaleAbleItems": ["G"])");
  // Two entries at 1.3 s each give 2.6, although one of them is null.
  EXPECT_NEAR(anim->loopDelay, 2.6f, 1e-5) << "the missing entry still counts";
  EXPECT_EQ(shown(), "1110") << "E1 and E3 are not in the list and keep their state; E2 at once";
  // The null entry takes no 0.3 s slot in the reveal: E2 came at once and G follows 18 frames
  // later.
  frames(18);
  EXPECT_TRUE(g->activeSelf());
}

TEST_F(UIAnimationsTest, ActivationAndAnimEffectRestartAfresh) {
  load(kThree, false);
  EXPECT_EQ(shown(), "1111") << "nothing happens while the panel is inactive";
  panel->setActive(true);
  EXPECT_EQ(shown(), "1000");
  frames(27);  // 0.45 s
  EXPECT_EQ(shown(), "1100");
  anim->AnimEffect();
  EXPECT_EQ(shown(), "1000");
  // The old run would show E3 at 0.6 s and the new one is just 0.2 s old, so a lone E1 proves that
  // AnimEffect stopped the old run instead of adding a second.
  frames(12);  // 0.65 s: the first run would have shown E3 by now
  EXPECT_EQ(shown(), "1000");
  frames(6);
  EXPECT_EQ(shown(), "1100");
  // The flag works as a one-shot request: the component acts on it in its next frame and clears
  // it.
  anim->reFresh = true;
  frames(1);
  EXPECT_EQ(shown(), "1000") << "reFresh restarts in the next frame";
  EXPECT_FALSE(anim->reFresh);
}

// ------------------------------------------------------------------ ScalePingPong

class ScalePingPongTest : public testing_support::EngineTest {
 protected:
  void load(const std::string& fields) {
    loadScene(R"({"objects": [{"name": "Button", "transform": {"scale": [2, 2, 2]},
                  "components": [{"type": "ScalePingPong", )" +
              fields + "}]}]}");
    obj = find("/Button");
    pulse = obj->getComponent<game::ScalePingPong>();
  }
  eng::Vec3 scale() const { return obj->transform().localScale; }
  eng::GameObject* obj = nullptr;
  game::ScalePingPong* pulse = nullptr;
};

TEST_F(ScalePingPongTest, ShrinksToNinetyPercentInAboutPointSixNineSecondsAndGrowsBack) {
  load(R"("MoveSpeed": 0.5)");
  // The start and target scales are read after one frame has run; the target is 0.9 x 2 = 1.8.
  frames(1);
  EXPECT_EQ(pulse->InitialScale, (eng::Vec3{2, 2, 2}));
  EXPECT_NEAR(pulse->TargetScale.x, 1.8f, 1e-6);
  // Speed is measured along the whole vector: 0.2 on three axes is 0.2 x sqrt(3) = 0.3464. At 0.5
  // per second, 41 frames cover 0.3417 and the 42nd would pass the target, so the scale lands
  // exactly on it.
  frames(40);  // 0.683 s: a distance of 0.3417 of 0.3464 covered
  EXPECT_FALSE(pulse->isUp);
  EXPECT_GT(scale().x, 1.8f);
  frames(1);  // 0.7 s
  EXPECT_TRUE(pulse->isUp);
  EXPECT_EQ(scale(), pulse->TargetScale);
  frames(42);
  EXPECT_EQ(scale(), (eng::Vec3{2, 2, 2}));
  EXPECT_FALSE(pulse->isUp) << "pulses on without a rest";
  frames(1);
  EXPECT_LT(scale().x, 2);
}

TEST_F(ScalePingPongTest, RestsForTheWaitTimeOfRealTimeAfterEachPulse) {
  load(R"("MoveSpeed": 0.5, "canWait": true, "waitTime": 1)");
  frames(84);  // shrink and grow back: 42 + 42 frames
  EXPECT_EQ(scale(), (eng::Vec3{2, 2, 2}));
  EXPECT_FALSE(pulse->canScale);
  eng::Time::setTimeScale(0);  // the rest counts real time
  // The rest lasts 1 s: 0.9 s is too short and 1.1 s is enough, both with scaled time stopped.
  seconds(0.9f);
  EXPECT_FALSE(pulse->canScale);
  seconds(0.2f);
  EXPECT_TRUE(pulse->canScale);
  // canWait stays set, so waiting is a lasting setting while canScale marks the current rest.
  EXPECT_TRUE(pulse->canWait);
  eng::Time::setTimeScale(1);
  frames(10);
  EXPECT_LT(scale().x, 2) << "the next pulse has begun";
}

TEST_F(ScalePingPongTest, DeactivationDuringARestDoesNotFreezeThePulse) {
  load(R"("MoveSpeed": 0.5, "canWait": true, "waitTime": 5)");
  // One frame past the 84 of a full pulse, so the rest has begun.
  frames(85);
  ASSERT_FALSE(pulse->canScale);
  obj->setActive(false);
  frames(5);
  obj->setActive(true);
  // Only 15 frames, 0.25 s, have passed since the deactivation, far less than the 5 s rest, so
  // movement here means the rest was dropped and not waited out.
  frames(10);
  EXPECT_LT(scale().x, 2);
}

}  // namespace
