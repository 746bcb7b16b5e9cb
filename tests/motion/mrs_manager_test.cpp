// MRS_Manager: one-off moves, channel starts, start positions, start delays and pauses.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "motion/mrs_manager.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/io/reflection.h"
#include "platform/routine/scheduler.h"
#include "platform/tween/tween.h"
#include "support/engine_fixture.h"

namespace {

// Tests configure one manager through its scene fields, advance time, and then compare the
// position with the tween ids and flags that the manager exposes.
class MrsManagerTest : public testing_support::EngineTest {
 protected:
  // Loads one object "Mover" at (10, 20, 0) with an MRS_Manager configured by `fields`.
  void load(const std::string& fields) {
    // The fields come after a comma that is already there, so they must not start with one and
    // must not be empty. No frame runs here, which lets tests see the state between enabling and
    // the first frame.
    loadScene(R"({"objects": [{"name": "Mover", "transform": {"position": [10, 20, 0]},
                  "components": [{"type": "MRS_Manager", )" +
              fields + "}]}]}");
    mover = find("/Mover");
    // A failed ASSERT leaves only load(), not the calling test.
    ASSERT_NE(mover, nullptr);
    mrs = mover->getComponent<game::MRS_Manager>();
    ASSERT_NE(mrs, nullptr);
  }
  eng::Vec3& pos() { return mover->transform().localPosition; }
  eng::GameObject* mover = nullptr;
  game::MRS_Manager* mrs = nullptr;
};

TEST_F(MrsManagerTest, CreationSetsTheParameterNames) {
  // The manager is built without a game object, so these values come from construction alone and
  // not from scene data.
  game::MRS_Manager m;
  EXPECT_EQ(m.xAxis, "x");
  EXPECT_EQ(m.yAxis, "y");
  EXPECT_EQ(m.zAxis, "z");
  EXPECT_EQ(m.easeType, "easetype");
  EXPECT_EQ(m.isLocal, "islocal");
  EXPECT_EQ(m.tweenTime, "time");
  EXPECT_EQ(m.loopType, "loopType");
  EXPECT_EQ(m.ignoreTimeScale, "ignoretimescale");
  EXPECT_FALSE(m.canMove || m.canRorate || m.canScale || m.setMoveDelay || m.isSet || m.isOnEnable);
}

TEST_F(MrsManagerTest, MoveArrivesExactlyOnTargetAfterItsDurationWithTheConfiguredEase) {
  load(R"("movementProps": {"easeType": "easeOutBack"})");
  frames(1);
  mrs->Move({-250, -150, 0}, 0.5f, true, false);
  // Fifteen frames of 1/60 s are 0.25 s, half of the duration, so the ease is evaluated at 0.5 and
  // applied to the distance from (10, 20), which is (-260, -170). The 29th frame must still be off
  // the target and the 30th exactly on it.
  frames(15);
  const float e = eng::tween::evaluate(eng::tween::Ease::EaseOutBack, 0.5f);
  EXPECT_NEAR(pos().x, 10 + (-260) * e, 1e-2);
  EXPECT_NEAR(pos().y, 20 + (-170) * e, 1e-2);
  frames(14);
  EXPECT_NE(pos(), (eng::Vec3{-250, -150, 0}));
  frames(1);
  EXPECT_EQ(pos(), (eng::Vec3{-250, -150, 0}));
  EXPECT_FALSE(mrs->canMove) << "Move leaves the channel flags alone";
  // The tween started by Move is not recorded in the channel's id, which stays at 0.
  EXPECT_EQ(mrs->moveTween, 0u);
}

TEST_F(MrsManagerTest, MoveByNameFromSceneBindingsUsesScaledTime) {
  load(R"("movementProps": {})");
  eng::callMethod(*mrs, "Move", {eng::Json::array({0, 300, 0}), 1.0, true, false});
  eng::Time::setTimeScale(0);
  // Two seconds would be enough to finish the one-second move, so an unchanged position proves
  // that it is held. The full second is still needed once the scale is back at 1.
  seconds(2);
  EXPECT_EQ(pos(), (eng::Vec3{10, 20, 0})) << "held by the zero time scale";
  eng::Time::setTimeScale(1);
  seconds(1);
  EXPECT_EQ(pos(), (eng::Vec3{0, 300, 0}));
}

// Without isOnEnable the channel waits for the first frame, so the object is still at (10, 20)
// after loading. With it, enabling already applies moveFromPosition, and each later activation
// does so again. The run of 1.1 s leaves room for the start on top of the one-second move.
TEST_F(MrsManagerTest, ChannelsStartOnceAtTheStartUnlessIsOnEnable) {
  const char* channel = R"("movementProps": {"moveNow": "yes", "moveFrom": true, "moveFromPosition": [0, 0, 0],
      "moveToPosition": [100, 0, 0], "moveTime": 1, "isLocal": true})";
  for (bool onEnable : {false, true}) {
    SCOPED_TRACE(onEnable ? "isOnEnable" : "at the start");
    load(std::string(R"("isOnEnable": )") + (onEnable ? "true, " : "false, ") + channel);
    EXPECT_EQ(pos(), (onEnable ? eng::Vec3{0, 0, 0} : eng::Vec3{10, 20, 0})) << "before the first frame";
    seconds(1.1f);
    EXPECT_EQ(pos(), (eng::Vec3{100, 0, 0}));
    EXPECT_TRUE(mrs->canMove);
    mover->setActive(false);
    mover->setActive(true);
    frames(1);
    if (onEnable)
      EXPECT_LT(pos().x, 100) << "started again from moveFromPosition";
    else
      EXPECT_EQ(pos(), (eng::Vec3{100, 0, 0})) << "not restarted";
  }
}

TEST_F(MrsManagerTest, FromCurrentPositionReturnsToTheFirstStartPositionAndOverridesMoveFrom) {
  load(R"("isOnEnable": true, "movementProps": {"moveNow": "yes", "fromCurrentPosition": true, "moveFrom": true,
      "moveFromPosition": [-500, -500, 0], "moveToPosition": [100, 0, 0], "moveTime": 0.5, "isLocal": true})");
  EXPECT_TRUE(mrs->isSet);
  EXPECT_EQ(mrs->tempPos, (eng::Vec3{10, 20, 0}));
  EXPECT_EQ(pos(), (eng::Vec3{10, 20, 0})) << "moveFrom is ignored";
  seconds(0.5f);
  EXPECT_EQ(pos(), (eng::Vec3{100, 0, 0}));
  mover->setActive(false);
  // The object is displaced while inactive. Enabling it again must use the stored tempPos, because
  // isSet is already true; taking the current position anew would start the move from (333, 333).
  pos() = {333, 333, 0};
  mover->setActive(true);
  EXPECT_EQ(pos(), (eng::Vec3{10, 20, 0})) << "back at the first start position before the move";
  seconds(0.5f);
  EXPECT_EQ(pos(), (eng::Vec3{100, 0, 0}));
}

// The parent at x = 1000 makes world and local positions differ, which the root object from load()
// cannot show. World (0, 0, 0) is local (-1000, 0, 0), and the target is read as a world position
// too.
TEST_F(MrsManagerTest, WorldPositionsWhenNotLocal) {
  loadScene(R"({"objects": [{"name": "P", "transform": {"position": [1000, 0, 0]}, "children": [
      {"name": "Mover", "components": [{"type": "MRS_Manager", "movementProps": {"moveNow": "yes", "moveFrom": true,
        "moveFromPosition": [0, 0, 0], "moveToPosition": [0, 400, 0], "moveTime": 0.5}}]}]}]})");
  mover = find("/P/Mover");
  frames(1);
  EXPECT_EQ(mover->transform().position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(pos(), (eng::Vec3{-1000, 0, 0}));
  seconds(0.5f);
  EXPECT_EQ(mover->transform().position(), (eng::Vec3{0, 400, 0}));
}

TEST_F(MrsManagerTest, RandomPauseIsAlwaysWithinItsBoundsPlusAHundredth) {
  // The seed makes the draws repeatable, so the count and the spread checked below do not vary
  // between runs.
  eng::Random::seed(1234);
  load(R"("movementProps": {"moveNow": "yes", "loopType": "loop", "moveToPosition": [50, 0, 0], "moveTime": 0.2,
      "isLocal": true, "randomMoveDelay": true, "minMoveDelayValue": 1, "maxMoveDelayValue": 2})");
  frames(1);
  ASSERT_NE(mrs->moveTween, 0u);
  std::set<float> pauses;
  // This covers 120 s. A repetition takes 0.2 s plus about 1.5 s of pause, so roughly 70 pauses
  // are drawn, well above the 40 asked for.
  for (int i = 0; i < 60 * 120; ++i) {
    frames(1);
    float d = eng::tween::delayOf(mrs->moveTween);
    ASSERT_GE(d, 0) << "the looping tween keeps running";
    // Zero means that no pause has been set yet. The set keeps distinct values in order, so its
    // ends are the shortest and the longest pause.
    if (d > 0) pauses.insert(d);
  }
  EXPECT_GT(pauses.size(), 40u) << "a fresh pause about every repetition";
  EXPECT_GE(*pauses.begin(), 1.0f);
  EXPECT_LE(*pauses.rbegin(), 2.01f);
  EXPECT_GT(*pauses.rbegin(), 1.9f) << "the draws spread over the range";
}

// With both bounds at 1 the pause lies in [1, 1.01]. After 0.95 s the object must still rest on
// the target, and after 1.25 s the next run must be under way from the start position.
TEST_F(MrsManagerTest, RandomPauseReallyRestsTheObjectBetweenRepetitions) {
  eng::Random::seed(99);
  load(R"("movementProps": {"moveNow": "yes", "loopType": "loop", "moveToPosition": [50, 0, 0], "moveTime": 0.5,
      "isLocal": true, "randomMoveDelay": true, "minMoveDelayValue": 1, "maxMoveDelayValue": 1})");
  frames(1);
  seconds(0.5f);
  EXPECT_EQ(pos().x, 50);
  float pause = eng::tween::delayOf(mrs->moveTween);
  EXPECT_GE(pause, 1.0f);
  EXPECT_LE(pause, 1.01f);
  seconds(0.95f);
  EXPECT_EQ(pos().x, 50) << "resting on the target";
  seconds(0.3f);
  EXPECT_LT(pos().x, 50) << "the next repetition has begun";
}

// The delay is 0 in the first frame and 0.75 by 0.1 s, after which the manager has nothing left to
// do. The run ends at 0.5 s, so the rest lasts until 1.25 s: the object is still at 50 after 1.2 s
// and on its way back after 1.3 s.
TEST_F(MrsManagerTest, FixedPauseIsSetOnceShortlyAfterTheTweenStarts) {
  load(R"("movementProps": {"moveNow": "yes", "loopType": "pingPong", "moveToPosition": [50, 0, 0], "moveTime": 0.5,
      "isLocal": true, "fixMoveDelay": true, "fixMoveDelayValue": 0.75})");
  frames(1);
  EXPECT_EQ(eng::tween::delayOf(mrs->moveTween), 0);
  seconds(0.1f);
  EXPECT_EQ(eng::tween::delayOf(mrs->moveTween), 0.75f);
  EXPECT_FALSE(mrs->canMove) << "the manager has finished";
  seconds(0.4f);  // the run ends 0.5 s after the start
  EXPECT_EQ(pos().x, 50);
  seconds(0.7f);
  EXPECT_EQ(pos().x, 50) << "rests 0.75 s before going back";
  seconds(0.1f);
  EXPECT_LT(pos().x, 50);
}

TEST_F(MrsManagerTest, TheFixedPauseIsSetFiveHundredthsOfASecondAfterTheStart) {
  // Frames of a millisecond can tell 0.045 s from 0.055 s; the usual 1/60 s would be too coarse.
  step = 0.001f;
  load(R"("movementProps": {"moveNow": "yes", "loopType": "pingPong", "moveToPosition": [50, 0, 0], "moveTime": 0.5,
      "isLocal": true, "fixMoveDelay": true, "fixMoveDelayValue": 0.75})");
  frames(1);
  seconds(0.045f);
  EXPECT_EQ(eng::tween::delayOf(mrs->moveTween), 0) << "not yet at 0.045 s";
  seconds(0.01f);
  EXPECT_EQ(eng::tween::delayOf(mrs->moveTween), 0.75f) << "set by 0.055 s";
}

// A random pause is drawn from the minimum to the maximum plus a hundredth: with both at
// 0.1 every pause lies in [0.1, 0.11] and the draws reach close to its top.
TEST_F(MrsManagerTest, TheRandomPauseReachesAHundredthAboveItsMaximum) {
  eng::Random::seed(7);
  load(R"("movementProps": {"moveNow": "yes", "loopType": "loop", "moveToPosition": [50, 0, 0], "moveTime": 0.05,
      "isLocal": true, "randomMoveDelay": true, "minMoveDelayValue": 0.1, "maxMoveDelayValue": 0.1})");
  frames(1);
  // Starting highest at 0 makes the last check fail if no pause is ever seen.
  float lowest = 1, highest = 0;
  // In 60 s, repetitions of about 0.155 s give several hundred draws. About one in ten should fall
  // in the top thousandth of the range, so a value above 0.109 is to be expected.
  for (int i = 0; i < 60 * 60; ++i) {
    frames(1);
    float d = eng::tween::delayOf(mrs->moveTween);
    if (d <= 0) continue;
    lowest = std::min(lowest, d);
    highest = std::max(highest, d);
  }
  EXPECT_GE(lowest, 0.1f);
  EXPECT_LE(highest, 0.11f + 1e-6f);
  EXPECT_GT(highest, 0.109f);
}

TEST_F(MrsManagerTest, ChannelWithAStartDelayStillGetsItsPause) {
  load(R"("movementProps": {"moveNow": "yes", "loopType": "loop", "moveToPosition": [50, 0, 0], "moveTime": 0.5,
      "isLocal": true, "startDelay": true, "startMoveDelay": 0.5, "fixMoveDelay": true, "fixMoveDelayValue": 0.4})");
  frames(1);
  EXPECT_EQ(mrs->moveTween, 0u) << "no tween yet at the start";
  seconds(0.4f);
  EXPECT_EQ(pos().x, 10) << "waiting for the start delay";
  // By now 0.7 s have passed, which covers the start delay of 0.5 s and the 0.05 s after which the
  // fixed pause is set. The manager therefore has to count from the delayed start of the tween,
  // not from its own.
  seconds(0.3f);
  EXPECT_NE(mrs->moveTween, 0u);
  EXPECT_EQ(eng::tween::delayOf(mrs->moveTween), 0.4f);
}

TEST_F(MrsManagerTest, InvalidPauseSettingsManageNoPause) {
  struct Case {
    const char* fields;
  };
  // A negative minimum, a range of nothing but zero and a fixed pause of zero each count as no
  // pause. The loop goes on without a rest, and the manager's routine has to end instead of
  // waiting on.
  const Case cases[] = {
      {R"("randomMoveDelay": true, "minMoveDelayValue": -1, "maxMoveDelayValue": 2)"},
      {R"("randomMoveDelay": true, "minMoveDelayValue": 0, "maxMoveDelayValue": 0)"},
      {R"("fixMoveDelay": true, "fixMoveDelayValue": 0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    load(std::string(R"("movementProps": {"moveNow": "yes", "loopType": "loop", "moveToPosition": [50, 0, 0],
        "moveTime": 0.5, )") +
         c.fields + "}");
    seconds(2);
    EXPECT_EQ(eng::tween::delayOf(mrs->moveTween), 0);
    EXPECT_FALSE(mrs->canMove);
    EXPECT_EQ(engine->scheduler.runningCount(*mrs), 0u) << "the manager has ended";
  }
}

// With the time scale at 0, only real time can move this channel. The start delay ends at 2 s, so
// at 2.5 s the move from 10 to 50 is half done, at 30; the tolerance of 1 covers a frame's travel
// of about 0.67. The random pause has valid bounds, yet none is set.
TEST_F(MrsManagerTest, RealTimeStartDelayRunsWhileTheGameIsPausedAndManagesNoPause) {
  load(R"("movementProps": {"moveNow": "yes", "loopType": "loop", "moveToPosition": [50, 0, 0], "moveTime": 1,
      "isLocal": true, "ignoreTimeScale": true, "startDelay": true, "startMoveDelay": 2,
      "randomMoveDelay": true, "minMoveDelayValue": 1, "maxMoveDelayValue": 2})");
  eng::Time::setTimeScale(0);
  seconds(1.9f);
  EXPECT_EQ(pos().x, 10);
  EXPECT_EQ(mrs->moveTween, 0u);
  seconds(0.6f);  // 2.5 s of real time: half-way through the move
  EXPECT_NEAR(pos().x, 30, 1.0);
  EXPECT_EQ(eng::tween::delayOf(mrs->moveTween), 0) << "no pause is managed";
  EXPECT_EQ(engine->scheduler.runningCount(*mrs), 0u);
}

TEST_F(MrsManagerTest, RotationAndScaleChannels) {
  load(R"("rotationProps": {"rotateNow": "yes", "rotationType": "rotations", "rotationAngle": [0, 0, 90],
        "rotationTime": 1, "isLocal": true},
      "scaleProps": {"scaleNow": "yes", "fromTo": true, "scaleFrom": [0.5, 0.5, 1], "scaleTo": [2, 2, 1],
        "scaleTime": 1})");
  frames(1);
  EXPECT_EQ(mover->transform().localScale, (eng::Vec3{0.5f, 0.5f, 1})) << "scaleFrom is applied first";
  EXPECT_TRUE(mrs->canRorate);
  EXPECT_TRUE(mrs->canScale);
  auto kinds = eng::tween::tweensOn(*mover);
  // The two ids are compared by index, in the order rotation, then scale, so the count has to be
  // right first.
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(mrs->rotateTween, kinds[0].id);
  EXPECT_EQ(mrs->scaleTween, kinds[1].id);
  seconds(0.5f);
  // The rotation runs from 0 towards 90 - 360 = -270, which is the same direction as 90, so
  // half-way it stands at -135. At the end the angle reads exactly 90 and not -270.
  EXPECT_NEAR(mover->transform().localEulerAngles.z, (90 - 360) / 2.0f, 0.5f) << "one extra turn on the way";
  seconds(0.5f);
  EXPECT_EQ(mover->transform().localEulerAngles.z, 90);
  EXPECT_EQ(mover->transform().localScale, (eng::Vec3{2, 2, 1}));
}

TEST_F(MrsManagerTest, PauseSwitchOperationsKeepAtMostOneSwitchOn) {
  game::MovementProperties m;
  m.fixMoveDelay = m.randomMoveDelay = true;
  // Both switches are on at this point. Each operation keeps the switch it is named after and
  // clears the other, so the one called last wins.
  m.OnFixChange();
  EXPECT_TRUE(m.fixMoveDelay);
  EXPECT_FALSE(m.randomMoveDelay);
  m.randomMoveDelay = true;
  m.OnRandomChange();
  EXPECT_FALSE(m.fixMoveDelay);
  EXPECT_TRUE(m.randomMoveDelay);
}

}  // namespace
