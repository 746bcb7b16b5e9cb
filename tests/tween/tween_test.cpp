// The tween library: curves, arrival on target, loops, delays, clocks, replacement and bad requests.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "support/engine_fixture.h"

namespace {

using eng::tween::Args;
using eng::tween::Ease;

// ------------------------------------------------------------------ curves

struct CurveCase {
  const char* name;
  // Fraction of the run, from 0 at the start to 1 at the end.
  float t;
  float expected;
};

// Reference values of the standard curves (Penner's back 1.70158, bounce 7.5625, elastic period 0.3).
const CurveCase kCurves[] = {
    {"linear", 0.25f, 0.25f},
    {"linear", 0.75f, 0.75f},
    {"spring", 0.25f, 0.663337f},
    {"spring", 0.5f, 1.051016f},
    {"spring", 0.75f, 0.986345f},
    {"easeInBack", 0.25f, -0.064137f},
    {"easeInBack", 0.5f, -0.087698f},
    {"easeInBack", 0.75f, 0.18259f},
    {"easeOutBack", 0.25f, 0.81741f},
    {"easeOutBack", 0.5f, 1.087697f},
    {"easeOutBack", 0.75f, 1.064137f},
    {"easeOutBounce", 0.25f, 0.472656f},
    {"easeOutBounce", 0.5f, 0.765625f},
    {"easeOutBounce", 0.75f, 0.972656f},
    {"easeInBounce", 0.25f, 0.027344f},
    {"easeInBounce", 0.5f, 0.234375f},
    {"easeInBounce", 0.75f, 0.527344f},
    {"easeOutElastic", 0.25f, 0.911612f},
    {"easeOutElastic", 0.5f, 1.015625f},
    {"easeOutElastic", 0.75f, 1.005524f},
    {"easeInElastic", 0.25f, -0.005524f},
    {"easeInElastic", 0.5f, -0.015625f},
    {"easeInElastic", 0.75f, 0.088388f},
};

// The values follow from the formulas: easeOutBounce at 0.25 is 7.5625 * 0.0625 = 0.472656, and
// easeInBounce at 0.25 mirrors the out curve at 0.75, 1 - 0.972656 = 0.027344. The tolerance
// covers the six printed decimals and float arithmetic.
TEST(TweenCurves, KeyFractionsMatchTheStandardCurves) {
  for (const auto& c : kCurves) {
    Ease e;
    // ASSERT rather than EXPECT, since e has no initial value and must not be evaluated after a
    // failed parse.
    ASSERT_TRUE(eng::tween::parseEase(c.name, e)) << c.name;
    EXPECT_NEAR(eng::tween::evaluate(e, c.t), c.expected, 2e-5f) << c.name << " at " << c.t;
  }
}

TEST(TweenCurves, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
  for (const char* name :
       {"linear", "spring", "easeOutBack", "easeInBack", "easeInBounce", "easeOutBounce", "easeOutElastic", "easeInElastic"}) {
    Ease e;
    ASSERT_TRUE(eng::tween::parseEase(name, e));
    // Exact comparison, also for curves that overshoot in between: a tween that multiplies by the
    // end value then lands on its target with no remainder.
    EXPECT_EQ(eng::tween::evaluate(e, 0), 0.0f) << name;
    EXPECT_EQ(eng::tween::evaluate(e, 1), 1.0f) << name;
    EXPECT_EQ(eng::tween::evaluate(e, -3), 0.0f) << name;
    EXPECT_EQ(eng::tween::evaluate(e, 7), 1.0f) << name;
    // The name handed back has the same spelling as the one parsed, so the two functions are
    // inverses for these names.
    EXPECT_STREQ(eng::tween::easeName(e), name);
  }
}

TEST(TweenCurves, NamesMatchWithoutRegardToCase) {
  Ease e;
  EXPECT_TRUE(eng::tween::parseEase("EASEOUTBOUNCE", e));
  EXPECT_EQ(e, Ease::EaseOutBounce);
  EXPECT_FALSE(eng::tween::parseEase("easeOutExpo", e));
  eng::tween::Loop l;
  EXPECT_TRUE(eng::tween::parseLoop("pingpong", l));
  EXPECT_EQ(l, eng::tween::Loop::PingPong);
  // Loop names and ease names are separate sets, so a word known from the curves is no loop mode.
  EXPECT_FALSE(eng::tween::parseLoop("bounce", l));
}

// ------------------------------------------------------------------ running tweens

class TweenTest : public testing_support::EngineTest {
 protected:
  // The base SetUp must come first, because it prepares the engine that loadScene needs. A gets no
  // position of its own and so starts at local 0 under a parent at (100, 50). A failed ASSERT here
  // keeps the test body from running with a null pointer.
  void SetUp() override {
    EngineTest::SetUp();
    loadScene(R"({"objects": [
      {"name": "Parent", "transform": {"position": [100, 50, 0]}, "children": [{"name": "A"}]},
      {"name": "B"}
    ]})");
    a = find("/Parent/A");
    ASSERT_NE(a, nullptr);
  }
  // Returns a reference, so tests both read the current local position and assign a new start
  // through it.
  eng::Vec3& pos() { return a->transform().localPosition; }
  // Linear move of A's local x from 0 to 10 in one second.
  Args lineX(const char* loop) { return Args().set("x", 10).set("time", 1).set("islocal", true).set("looptype", loop); }
  // Points into the loaded scene, which owns the object; looked up anew for each test.
  eng::GameObject* a = nullptr;
};

TEST_F(TweenTest, EveryEaseArrivesExactlyOnTargetAtTheEndOfItsTime) {
  for (const char* ease :
       {"linear", "spring", "easeOutBack", "easeInBack", "easeInBounce", "easeOutBounce", "easeOutElastic", "easeInElastic"}) {
    // An uneven start, set again for each ease, makes rounding in start plus distance visible. The
    // check after the last frame is exact, so the end must be the target itself and not a sum
    // close to it.
    pos() = {13.7f, 2.1f, 0.3f};
    uint64_t id = eng::tween::moveTo(
        *a, Args().set("x", -250).set("y", -150).set("z", 0).set("time", 0.5f).set("islocal", true).set("easetype", ease));
    ASSERT_NE(id, 0u) << ease;
    // Half a second is 30 frames at 1/60 s: after 29 the tween must still run, and the 30th must
    // finish it.
    frames(29);
    EXPECT_TRUE(eng::tween::isRunning(id)) << ease;
    frames(1);
    EXPECT_EQ(pos(), (eng::Vec3{-250, -150, 0})) << ease;
    EXPECT_FALSE(eng::tween::isRunning(id)) << ease << " is over";
  }
}

TEST_F(TweenTest, WorldMoveUsesWorldCoordinatesAndMissingAxesKeepTheirValue) {
  // Only z differs from the default, and the request names no z, so 7 must survive. The
  // capitalised keys also show that parameter names ignore case. In local terms the target is 300
  // - 100 = 200 and 0 - 50 = -50.
  pos() = {0, 0, 7};
  eng::tween::moveTo(*a, Args().set("X", 300).set("Y", 0).set("Time", 0.25f));  // world, linear
  seconds(0.25f);
  EXPECT_EQ(a->transform().position(), (eng::Vec3{300, 0, 7}));
  EXPECT_EQ(pos(), (eng::Vec3{200, -50, 7})) << "the parent stands at (100, 50)";
}

TEST_F(TweenTest, LinearMoveIsHalfwayAtHalfItsTime) {
  eng::tween::moveTo(*a, lineX("none"));
  // 30 frames make 0.5 s; the tolerance allows for the error of adding up float steps.
  frames(30);
  EXPECT_NEAR(pos().x, 5, 1e-4);
}

TEST_F(TweenTest, LoopSnapsBackAndPingPongRunsTheCurveBackwards) {
  struct Case {
    const char* loop;
    float at;        // seconds since the request
    float expected;  // local x
  };
  // At a whole second the loop still shows its end, 10, and not the start of the next run. At 1.25
  // s it is 0.25 s into the second run, giving 2.5, while pingPong has come back a quarter of the
  // way, giving 7.5.
  const Case cases[] = {
      {"loop", 0.5f, 5},      {"loop", 1.0f, 10},        {"loop", 1.25f, 2.5f}, {"loop", 2.0f, 10},    {"loop", 2.75f, 7.5f},
      {"pingPong", 1.0f, 10}, {"pingPong", 1.25f, 7.5f}, {"pingPong", 2.0f, 0}, {"pingPong", 2.5f, 5}, {"pingPong", 3.0f, 10},
  };
  for (const auto& c : cases) {
    // The cases share one object. Without the stop and the reset, the next move would start from
    // where the last case left off instead of 0.
    eng::tween::stopAll(*a);
    pos() = {0, 0, 0};
    eng::tween::moveTo(*a, lineX(c.loop));
    seconds(c.at);
    EXPECT_NEAR(pos().x, c.expected, 1e-3) << c.loop << " at " << c.at << " s";
  }
}

TEST_F(TweenTest, PingPongGoesBackAlongTheSameEasedPath) {
  // The way back reads the same curve from 1 down to 0 and does not ease afresh. At 1.25 s that
  // gives 10 * 0.18259 = 1.83, whereas a new easeInBack from 10 to 0 would give about 10.64.
  eng::tween::moveTo(*a, lineX("pingPong").set("easetype", "easeInBack"));
  seconds(0.25f);
  EXPECT_NEAR(pos().x, 10 * eng::tween::evaluate(Ease::EaseInBack, 0.25f), 1e-3);
  seconds(1.0f);  // 1.25 s: a quarter of the way back, i.e. the curve at 0.75
  EXPECT_NEAR(pos().x, 10 * eng::tween::evaluate(Ease::EaseInBack, 0.75f), 1e-3);
  seconds(0.5f);  // 1.75 s: the curve at 0.25, overshooting below the start
  EXPECT_NEAR(pos().x, 10 * eng::tween::evaluate(Ease::EaseInBack, 0.25f), 1e-3);
  EXPECT_LT(pos().x, 0);
}

TEST_F(TweenTest, DelayWaitsBeforeTheFirstRunAndBeforeEveryRepetition) {
  // Timeline: wait until 0.5 s, first run to 1.5 s, pause to 2.0 s, then the second run. The check
  // at 1.0 s is therefore halfway through the first run.
  eng::tween::moveTo(*a, lineX("loop").set("delay", 0.5f));
  seconds(0.45f);
  EXPECT_EQ(pos().x, 0) << "still waiting";
  seconds(0.55f);
  EXPECT_NEAR(pos().x, 5, 1e-3);
  seconds(0.5f + 0.25f);  // 1.75 s: the run ended at 1.5 s, a pause of 0.5 s follows
  EXPECT_EQ(pos().x, 10) << "rests on the end during the pause";
  seconds(0.5f);  // 2.25 s: 0.25 s into the second run
  EXPECT_NEAR(pos().x, 2.5f, 1e-3);
}

TEST_F(TweenTest, ChangedDelayTakesEffectAtTheNextRepetition) {
  uint64_t id = eng::tween::moveTo(*a, lineX("loop"));
  seconds(0.5f);
  // Set in the middle of a run, the new delay first counts when that run ends at 1 s, so the
  // second run lasts from 2 s to 3 s.
  ASSERT_TRUE(eng::tween::setDelay(id, 1.0f));
  EXPECT_EQ(eng::tween::delayOf(id), 1.0f);
  EXPECT_NEAR(pos().x, 5, 1e-3) << "the run under way is not disturbed";
  seconds(1.0f);  // 1.5 s: the run ended at 1 s and the pause of 1 s runs
  EXPECT_EQ(pos().x, 10);
  seconds(0.75f);  // 2.25 s: 0.25 s into the second run
  EXPECT_NEAR(pos().x, 2.5f, 1e-3);
  // A pause already under way keeps its length.
  seconds(0.75f);  // 3.0 s: second run over, pause until 4.0 s
  // If the shorter delay applied at once, the third run would begin at 3.1 s and x would be about
  // 4 at 3.5 s instead of resting on 10.
  eng::tween::setDelay(id, 0.1f);
  seconds(0.5f);
  EXPECT_EQ(pos().x, 10);
  seconds(0.75f);  // 4.25 s
  EXPECT_NEAR(pos().x, 2.5f, 1e-3);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotRealTimeOnes) {
  eng::GameObject* b = find("/B");
  eng::tween::moveTo(*a, lineX("none"));
  eng::tween::moveTo(*b, Args().set("x", 10).set("time", 1).set("islocal", true).set("ignoretimescale", true));
  // seconds() counts unscaled time, so frames go on at scale 0 and only the tween on scaled time
  // stands still.
  eng::Time::setTimeScale(0);
  seconds(0.5f);
  EXPECT_EQ(pos().x, 0);
  EXPECT_NEAR(b->transform().localPosition.x, 5, 1e-3);
  seconds(0.5f);
  EXPECT_EQ(b->transform().localPosition.x, 10);
  eng::Time::setTimeScale(2);
  // 0.25 s at scale 2 is 0.5 s of scaled time. The held tween starts from zero progress, so x is
  // 5.
  seconds(0.25f);
  EXPECT_NEAR(pos().x, 5, 1e-3) << "scaled time runs twice as fast";
}

TEST_F(TweenTest, ATweenFirstAdvancesInTheFrameAfterItsRequest) {
  // Even with nothing to wait for, the request itself leaves the object alone; the move happens in
  // the next frame's tween step.
  eng::tween::moveTo(*a, lineX("none").set("time", 0));
  EXPECT_EQ(pos().x, 0);
  frames(1);
  EXPECT_EQ(pos().x, 10) << "a zero time lands on the next tween step";
}

TEST_F(TweenTest, NewMoveReplacesTheRunningMoveButOtherKindsRunBeside) {
  uint64_t first = eng::tween::moveTo(*a, lineX("loop"));
  uint64_t spin = eng::tween::rotateTo(*a, Args().set("z", 90).set("time", 1));
  uint64_t grow = eng::tween::scaleTo(*a, Args().set("x", 2).set("y", 2).set("time", 1));
  seconds(0.5f);
  // Replaces the loop when x is about 5; the rotation and the scaling are of other kinds and keep
  // running to their end at 1 s.
  uint64_t second = eng::tween::moveTo(*a, Args().set("x", -10).set("time", 0.5f).set("islocal", true));
  EXPECT_FALSE(eng::tween::isRunning(first));
  auto list = eng::tween::tweensOn(*a);
  // ASSERT, because the lines below index the list. The replaced move is gone and its successor
  // stands last, behind the two older tweens.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, spin);
  EXPECT_STREQ(list[0].type(), "rotate");
  EXPECT_EQ(list[1].id, grow);
  EXPECT_STREQ(list[1].type(), "scale");
  EXPECT_EQ(list[2].id, second);
  EXPECT_STREQ(list[2].type(), "move");
  seconds(0.5f);
  EXPECT_EQ(pos().x, -10) << "the new move starts from where the old one had got to";
  EXPECT_EQ(a->transform().localEulerAngles.z, 90);
  // No z was requested for the scale, so it keeps 1.
  EXPECT_EQ(a->transform().localScale, (eng::Vec3{2, 2, 1}));
}

TEST_F(TweenTest, RotationAddsWholeTurnsAndStillEndsOnTheTarget) {
  // The way is 90 + 360 = 450 degrees from 0. Halfway is 225, which reads as -135, a whole turn
  // less.
  eng::tween::rotateTo(*a, Args().set("z", 90).set("rotation", 360).set("time", 1).set("islocal", true));
  seconds(0.5f);
  EXPECT_NEAR(a->transform().localEulerAngles.z, (90 - 360) / 2.0f, 1e-2) << "halfway along 450 degrees";
  seconds(0.5f);
  EXPECT_EQ(a->transform().localEulerAngles.z, 90);
  // With no angle to reach, the extra turn is about z.
  eng::tween::rotateTo(*a, Args().set("x", 0).set("y", 0).set("z", 90).set("rotation", 360).set("time", 1));
  // From 90 to 90 plus one turn: halfway is 270, which reads as -90.
  seconds(0.5f);
  EXPECT_NEAR(a->transform().localEulerAngles.z, -90, 1e-2);
}

TEST_F(TweenTest, WorldRotationCountsTheParentsTurn) {
  // Without islocal the 90 is a world angle, so the child itself needs only 90 - 30 = 60.
  find("/Parent")->transform().localEulerAngles.z = 30;
  eng::tween::rotateTo(*a, Args().set("z", 90).set("time", 0.5f));
  seconds(0.5f);
  EXPECT_EQ(a->transform().localEulerAngles.z, 60);
}

TEST_F(TweenTest, BadRequestsAreRefusedWithAnErrorNamingTheProblem) {
  struct Case {
    Args args;
    const char* message;
  };
  // Each case spoils one parameter and leaves x present: an unknown curve, an unknown loop mode,
  // text for a number, a number for a bool, and a value that is not finite. An id of 0 means
  // refused.
  const Case cases[] = {
      {Args().set("x", 5).set("easetype", "easeOutWobble"), "easeOutWobble"},
      {Args().set("x", 5).set("looptype", "forever"), "forever"},
      {Args().set("x", 5).set("time", "fast"), "'time'"},
      {Args().set("x", 5).set("islocal", 1), "'islocal'"},
      {Args().set("x", std::numeric_limits<float>::quiet_NaN()), "'x'"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that a match can only come from this request.
    log->clear();
    EXPECT_EQ(eng::tween::moveTo(*a, c.args), 0u) << c.message;
    EXPECT_TRUE(log->contains(c.message)) << c.message;
  }
  // A refusal leaves nothing behind: no tween is listed, and the object has not moved a second
  // later.
  EXPECT_TRUE(eng::tween::tweensOn(*a).empty());
  seconds(1);
  EXPECT_EQ(pos().x, 0);
}

TEST_F(TweenTest, UnknownParameterIsLoggedAndIgnored) {
  // An unknown name is milder than a bad value for a known one: the request still gets an id and
  // runs to its target.
  EXPECT_NE(eng::tween::moveTo(*a, lineX("none").set("speeed", 3)), 0u);
  EXPECT_TRUE(log->contains("speeed"));
  seconds(1);
  EXPECT_EQ(pos().x, 10);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweensAndStoppedTweensAreGone) {
  eng::GameObject* b = find("/B");
  uint64_t onB = eng::tween::moveTo(*b, lineX("loop"));
  uint64_t onA = eng::tween::moveTo(*a, lineX("loop"));
  eng::destroy(b);
  // Gives the destruction time to take effect; b must not be used from here on, only the tween's
  // id.
  frames(2);
  EXPECT_FALSE(eng::tween::isRunning(onB));
  // An id whose tween has ended stays harmless to ask about: setDelay reports false and delayOf
  // gives -1.
  EXPECT_FALSE(eng::tween::setDelay(onB, 1));
  EXPECT_EQ(eng::tween::delayOf(onB), -1);
  eng::tween::stop(onA);
  EXPECT_FALSE(eng::tween::isRunning(onA));
  // About 0.33 after two frames. Had the loop gone on, ten more frames would bring it to about 2.
  float x = pos().x;
  frames(10);
  EXPECT_EQ(pos().x, x) << "a stopped tween leaves the object where it was";
}

// A plain TEST without the fixture, so no engine is set up. The request must give id 0, and the
// queries must answer with an empty list and false.
TEST(TweenWithoutEngine, RequestIsRefusedWithoutCrashing) {
  eng::GameObject g("Loose");
  EXPECT_EQ(eng::tween::moveTo(g, Args().set("x", 1)), 0u);
  EXPECT_TRUE(eng::tween::tweensOn(g).empty());
  EXPECT_FALSE(eng::tween::isRunning(1));
}

}  // namespace
