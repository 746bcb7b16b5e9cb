// Timed sequences and delayed calls against the fixed-step frame loop.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/io/reflection.h"
#include "platform/routine/routine.h"
#include "platform/routine/scheduler.h"
#include "support/engine_fixture.h"

namespace {

// Drives sequences and delayed calls on one scene component and checks when they run. The
// component's sequences append text to this static list, often stamped with the frame number, and
// the tests advance the engine by a set number of frames and compare the list, the scheduler's
// running count and the log. The fixture clears the list and loads a fresh scene before a test
// starts its sequences. Waits are counted at 60 frames a second, so 0.5 s is 30 frames.
std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

// Gives, for example, "end@31" when called in frame 31; tests read the frame count before they
// start a sequence and add the expected wait to it.
std::string stamp(const std::string& what) { return what + "@" + std::to_string(eng::Time::frameCount()); }

// Starts sequences on request and counts the delayed calls it receives.
class Sequencer : public eng::Component {
  ENG_COMPONENT(Sequencer)
 public:
  int calls = 0;
  void Ping() {
    ++calls;
    events().push_back(stamp("ping"));
  }

  // The flag picks the clock: waitSeconds stands still at time scale 0, waitRealtime does not.
  eng::Routine Waits(float seconds, bool real) {
    events().push_back(stamp("begin"));
    if (real)
      co_await eng::waitRealtime(seconds);
    else
      co_await eng::waitSeconds(seconds);
    events().push_back(stamp("end"));
  }
  eng::Routine Frames() {
    events().push_back(stamp("f0"));
    co_await eng::nextFrame();
    events().push_back(stamp("f1"));
    co_await eng::endOfFrame();
    events().push_back(stamp("eof"));
  }
  // Switches its own owner off while its body is still running, so the wait that follows must
  // never return.
  eng::Routine DeactivatesItself() {
    events().push_back("before");
    gameObject().setActive(false);
    co_await eng::nextFrame();
    events().push_back("after (must not run)");
  }
  eng::Routine NeverWaits() {
    events().push_back("done");
    // Makes the function a coroutine although it has nothing to wait for.
    co_return;
  }
  // Waits first, so the exception leaves a resumed sequence in a later frame and not the
  // startRoutine call.
  eng::Routine Throws() {
    co_await eng::nextFrame();
    throw std::runtime_error("boom");
  }
  // Sub-sequences: a child that waits, a parent that runs two of them in turn.
  eng::Routine Child(std::string name, int frames) {
    // The name is taken by value, so the coroutine keeps its own copy across the waits. With 0
    // frames the loop is skipped and begin and end fall in the same frame.
    events().push_back(stamp(name + " begin"));
    for (int i = 0; i < frames; ++i) co_await eng::nextFrame();
    events().push_back(stamp(name + " end"));
  }
  // Started in frame f: "a" ends at f+2, "b" begins and ends there too, and the wait of one
  // sixtieth of a second puts the parent's end at f+3.
  eng::Routine Parent() {
    events().push_back(stamp("parent begin"));
    co_await Child("a", 2);
    co_await Child("b", 0);
    co_await eng::waitSeconds(1.0f / 60);
    events().push_back(stamp("parent end"));
  }
  // Recurses to depth 0 before anything waits, so level 0 reports first and the outermost level
  // last, with one more frame of waiting per level.
  eng::Routine Nested(int depth) {
    if (depth > 0) co_await Nested(depth - 1);
    co_await eng::nextFrame();
    events().push_back(stamp("level " + std::to_string(depth)));
  }
  eng::Routine CatchesChildError() {
    try {
      co_await Throws();
    } catch (const std::exception& e) {
      events().push_back(std::string("caught ") + e.what());
    }
    // Waiting again after the catch shows that the sequence can still be resumed.
    co_await eng::nextFrame();
    events().push_back("went on");
  }
  eng::Routine ChildFailsParent() {
    co_await Throws();
    events().push_back("after failed child (must not run)");
  }
  eng::Routine ChildEndOfFrame() {
    co_await Frames();
    events().push_back(stamp("parent after frames"));
  }
};
ENG_REGISTER_COMPONENT(Sequencer)
TEST_REGISTER_COMPONENT(Sequencer)
void Sequencer::reflect(eng::Reflect<Sequencer>& r) {
  r.field("calls", &Sequencer::calls);
  // Registers the method under the name that invoke and invokeRepeating are given; a name that is
  // not registered is logged as an error.
  r.method("Ping", &Sequencer::Ping);
}

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events().clear();
    loadScene(R"({"objects": [{"name": "S", "components": [{"type": "Sequencer"}]}]})");
    frames(1);  // start runs
    // The component belongs to the scene, so a test that destroys its object must not use this
    // pointer once the destroy has taken effect.
    seq = find("/S")->getComponent<Sequencer>();
  }
  Sequencer* seq = nullptr;
};

TEST_F(RoutineTest, SequenceRunsAtOnceUntilItsFirstWaitAndResumesAfterTheWait) {
  int64_t f0 = eng::Time::frameCount();
  seq->startRoutine(seq->Waits(0.5f, false));
  ASSERT_EQ(events().size(), 1u) << "the part before the first wait runs immediately";
  frames(29);
  EXPECT_EQ(events().size(), 1u) << "not after 29 of 30 frames";
  frames(1);
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1], "end@" + std::to_string(f0 + 30));
}

TEST_F(RoutineTest, SequenceThatNeverWaitsRunsToItsEndAtOnce) {
  seq->startRoutine(seq->NeverWaits());
  EXPECT_EQ(events(), std::vector<std::string>{"done"});
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealWaitsDoNot) {
  eng::Time::setTimeScale(0);
  // 120 frames are 2 s of real time but 0 s of scaled time, so just the real-time wait of 1 s
  // ends. The 60 frames after the scale returns to 1 are exactly the second the other one still
  // needs.
  seq->startRoutine(seq->Waits(1, false));
  seq->startRoutine(seq->Waits(1, true));
  frames(120);
  EXPECT_EQ(std::count_if(events().begin(), events().end(), [](auto& e) { return e.rfind("end", 0) == 0; }), 1)
      << "only the real-time wait has finished";
  eng::Time::setTimeScale(1);
  frames(60);
  EXPECT_EQ(std::count_if(events().begin(), events().end(), [](auto& e) { return e.rfind("end", 0) == 0; }), 2);
}

TEST_F(RoutineTest, ZeroWaitResumesOnTheNextFrameNeverTheSame) {
  int64_t f0 = eng::Time::frameCount();
  seq->startRoutine(seq->Waits(0, false));
  frames(1);
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1], "end@" + std::to_string(f0 + 1));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameFollowTheFrameOrder) {
  int64_t f0 = eng::Time::frameCount();
  seq->startRoutine(seq->Frames());
  frames(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"f0@" + std::to_string(f0), "f1@" + std::to_string(f0 + 1),
                                                "eof@" + std::to_string(f0 + 1)}))
      << "end of frame comes in the same frame as the step that waited for it";
}

TEST_F(RoutineTest, DeactivatingTheOwnerEndsItsSequencesEvenFromInside) {
  seq->startRoutine(seq->DeactivatesItself());
  frames(3);
  EXPECT_EQ(events(), std::vector<std::string>{"before"});
  // Asks for this owner's sequences; the object is inactive but still exists, so the component can
  // be passed.
  EXPECT_EQ(engine->scheduler.runningCount(*seq), 0u);
  seq->gameObject().setActive(true);
  frames(2);
  EXPECT_EQ(events(), std::vector<std::string>{"before"}) << "reactivation does not revive a sequence";
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsSequences) {
  seq->startRoutine(seq->Waits(0.1f, false));
  eng::destroy(&seq->gameObject());
  // The wait of 0.1 s would end after 6 frames, so 20 frames would show an "end" if the sequence
  // had survived.
  frames(20);
  EXPECT_EQ(events().size(), 1u);
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, SequenceStartedOnAnInactiveObjectIsRefusedWithAWarning) {
  seq->gameObject().setActive(false);
  seq->startRoutine(seq->Waits(0.1f, false));
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(log->contains("cannot start"));
}

TEST_F(RoutineTest, ExceptionInASequenceIsLoggedAndTheGameGoesOn) {
  seq->startRoutine(seq->Throws());
  frames(3);
  EXPECT_TRUE(log->contains("boom"));
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, AwaitedSubSequencesRunInTurnWithTheirOwnWaits) {
  const int64_t f = eng::Time::frameCount();
  auto at = [&](const std::string& what, int64_t frame) { return what + "@" + std::to_string(f + frame); };
  seq->startRoutine(seq->Parent());
  EXPECT_EQ(events(), (std::vector<std::string>{at("parent begin", 0), at("a begin", 0)}))
      << "the child runs at once, inside its parent's start";
  // The last event is due in frame 3; the two spare frames would reveal anything that ran late or
  // twice.
  frames(5);
  EXPECT_EQ(events(), (std::vector<std::string>{at("parent begin", 0), at("a begin", 0), at("a end", 2), at("b begin", 2),
                                                at("b end", 2), at("parent end", 3)}));
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, DeeplyNestedSubSequencesUnwindInOrder) {
  seq->startRoutine(seq->Nested(3));
  frames(6);
  ASSERT_EQ(events().size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(events()[i].substr(0, 7), "level " + std::to_string(i));
}

TEST_F(RoutineTest, SubSequenceWaitsForTheEndOfTheFrame) {
  seq->startRoutine(seq->ChildEndOfFrame());
  frames(3);
  ASSERT_EQ(events().size(), 4u);
  EXPECT_EQ(events()[2].substr(0, 3), "eof");
  EXPECT_EQ(events()[3].substr(0, 19), "parent after frames") << "the parent goes on as the child ends";
}

TEST_F(RoutineTest, AChildsExceptionReachesItsParentAtTheAwait) {
  seq->startRoutine(seq->CatchesChildError());
  frames(4);
  EXPECT_EQ(events(), (std::vector<std::string>{"caught boom", "went on"}));
  EXPECT_FALSE(log->contains("boom")) << "a caught error is not logged";

  // The log is not cleared: the check above has just shown that it holds no "boom", so a later one
  // must come from the second sequence.
  events().clear();
  seq->startRoutine(seq->ChildFailsParent());
  frames(4);
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(log->contains("boom")) << "an uncaught child error ends the whole sequence with a log line";
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, AHandleStopsItsSequenceAndItsChildrenAndNothingElse) {
  eng::RoutineHandle parent = seq->startRoutine(seq->Parent());
  eng::RoutineHandle other = seq->startRoutine(seq->Waits(0.5f, false));
  EXPECT_TRUE(parent.running());
  // One frame leaves child "a" in the middle of its two-frame wait, so the stop has to end a
  // parent and a waiting child together.
  frames(1);
  parent.stop();
  EXPECT_FALSE(parent.running());
  EXPECT_TRUE(other.running());
  frames(40);
  for (const auto& e : events()) EXPECT_EQ(e.find("a end"), std::string::npos) << "a stopped child never resumes";
  EXPECT_FALSE(other.running()) << "the other sequence ran to its end";
  EXPECT_EQ(events().back().substr(0, 3), "end");
  other.stop();  // a handle to an ended sequence is inert
  eng::RoutineHandle().stop();
  EXPECT_FALSE(eng::RoutineHandle().running());
}

TEST_F(RoutineTest, AHandleOfASequenceThatCouldNotStartIsInert) {
  seq->gameObject().setActive(false);
  eng::RoutineHandle h = seq->startRoutine(seq->Waits(0.1f, false));
  EXPECT_FALSE(h.running());
  h.stop();
}

TEST_F(RoutineTest, DestroyingTheOwnerDuringASubSequenceEndsBoth) {
  seq->startRoutine(seq->Parent());
  // After this frame "a" still waits. In the next one "a" ends and "b" begins and ends, then the
  // destroy takes effect while the parent is in its last wait, which leaves "b end" as the final
  // event.
  frames(1);
  eng::destroy(&seq->gameObject());  // takes effect at the end of the next frame
  frames(10);
  ASSERT_FALSE(events().empty());
  EXPECT_EQ(events().back().substr(0, 5), "b end") << "the parent never resumes after its owner is gone";
  EXPECT_EQ(engine->scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunByNameOnScaledTimeAndCanBeCancelled) {
  seq->invoke("Ping", 0.5f);
  seq->invoke("Ping", 1.0f);
  frames(30);
  EXPECT_EQ(seq->calls, 1);
  // The first call came at frame 30; this drops the one due at frame 60, which the next 60 frames
  // would otherwise reach.
  seq->cancelInvoke("Ping");
  frames(60);
  EXPECT_EQ(seq->calls, 1);
  EXPECT_FALSE(seq->isInvoking());
}

TEST_F(RoutineTest, RepeatingCallsKeepTheirRateAndStopWithTheOwner) {
  // The first number is the delay before the first call, the second the interval between calls,
  // both in seconds.
  seq->invokeRepeating("Ping", 1, 5);
  frames(60 * 16);  // calls at 1, 6, 11, 16 s
  EXPECT_EQ(seq->calls, 4);
  eng::destroy(&seq->gameObject());
  frames(60 * 6);
  // Counts the recorded pings instead of reading the component's counter, because the component
  // went with its object. Six more seconds would have included the call due at 21 s.
  EXPECT_EQ(events().size(), 4u);
}

TEST_F(RoutineTest, DelayedCallOfAnUnknownMethodIsAnError) {
  seq->invoke("NoSuchMethod", 0.1f);
  // No frame has run yet: the name is looked up when invoke is called, not when the delay ends.
  EXPECT_TRUE(log->contains("NoSuchMethod"));
  EXPECT_FALSE(seq->isInvoking());
}

}  // namespace
