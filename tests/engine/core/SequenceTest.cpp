/*
 * Drives coroutine sequences through a real scene, frame by frame, and checks when they resume, in
 * what order, and when their coroutine frames are freed. A test starts one of Script's coroutines
 * with startSequence, which runs it at once up to its first wait, then calls frames() to advance
 * the clock and compares frame numbers, ticks or trace lines with exact values. Work done before
 * the first frames() call is therefore stamped frame 0. Without a length, frames() steps 1/60 s,
 * so 0.5 s is 30 frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/engine/core/CoreFixture.h"

using engine::Sequence;

namespace {

// Selects which engine wait a Script coroutine awaits; a length in seconds matters to the two
// timed kinds only.
enum class Kind { GameTime, Realtime, NextFrame, NextPhysicsStep };

// Lives on a coroutine's frame; counts how many such frames have been freed.
struct FrameGuard {
  // Not owned. It is written when the coroutine frame dies, so the int must outlive that frame.
  int* freed;
  ~FrameGuard() { ++*freed; }
};

// Kept outside the behaviour so they can be read after it has been destroyed.
struct Counters {
  int ticks = 0;
  int freed = 0;  // coroutine frames freed
};

// The coroutines are member functions, so a suspended one reaches c, trace and resumedAt through
// this when it resumes. Each opens with a FrameGuard, so freed rises by one per coroutine frame
// however that frame ends: by finishing, by being stopped while suspended, or by an exception.
class Script : public engine::Behaviour {
public:
  explicit Script(Counters* counters) : c(counters) {}

  Counters* c;
  Trace trace;
  int physicsCalls = 0;
  // Frame number of awaitOnce's last resume. 0 stands for not resumed yet, which is unambiguous
  // because the first frame is number 1.
  std::uint64_t resumedAt = 0;

  std::uint64_t frame() const { return scene().clock().frameCount(); }
  void mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(frame())); }

  // Suspends once on the chosen wait, then stores the frame it woke in. If the sequence is stopped
  // while suspended, control never comes back and resumedAt keeps its old value.
  Sequence awaitOnce(Kind kind, double seconds) {
    FrameGuard guard{&c->freed};
    switch (kind) {
      case Kind::GameTime: co_await engine::wait(seconds); break;
      case Kind::Realtime: co_await engine::wait_realtime(seconds); break;
      case Kind::NextFrame: co_await engine::next_frame(); break;
      case Kind::NextPhysicsStep: co_await engine::next_physics_step(); break;
    }
    resumedAt = frame();
  }

  Sequence tickForever(Kind kind) {
    FrameGuard guard{&c->freed};
    for (;;) {
      // Counting before the wait puts the first tick inside startSequence, so n resumes give n + 1
      // ticks.
      ++c->ticks;
      switch (kind) {
        case Kind::GameTime: co_await engine::wait(0); break;
        case Kind::Realtime: co_await engine::wait_realtime(0); break;
        case Kind::NextFrame: co_await engine::next_frame(); break;
        case Kind::NextPhysicsStep: co_await engine::next_physics_step(); break;
      }
    }
  }

  // Every kind of wait in turn; each should take exactly one frame when given nothing to wait for.
  Sequence mixedZeroWaits() {
    FrameGuard guard{&c->freed};
    for (;;) {
      co_await engine::next_frame();
      // Counted after the wait, unlike in tickForever, so starting the sequence adds no tick.
      ++c->ticks;
      co_await engine::wait(0);
      ++c->ticks;
      co_await engine::wait_realtime(0);
      ++c->ticks;
    }
  }

  Sequence inner(double seconds) {
    FrameGuard guard{&c->freed};
    mark("inner begins");
    co_await engine::wait(seconds);
    mark("inner ends");
  }

  Sequence innerWithoutWait() {
    FrameGuard guard{&c->freed};
    mark("inner runs");
    co_return;
  }

  Sequence outer(double innerSeconds, double afterSeconds) {
    FrameGuard guard{&c->freed};
    mark("outer begins");
    // The inner coroutine has a frame of its own, and this one stays suspended until the inner has
    // run to its end, so stopping the sequence here leaves two frames to free.
    co_await inner(innerSeconds);
    mark("outer resumes");
    co_await engine::wait(afterSeconds);
    mark("outer ends");
  }

  Sequence outerOfInstantInner() {
    FrameGuard guard{&c->freed};
    co_await innerWithoutWait();
    mark("outer resumes");
    co_await engine::next_frame();
    mark("outer ends");
  }

  // Nests three deep: this awaits outer, which awaits inner. With 1 s waits and 1/60 s frames,
  // inner ends in frame 60 and outer in frame 120.
  Sequence outerOfOuter() {
    FrameGuard guard{&c->freed};
    co_await outer(1.0, 1.0);
    mark("outermost ends");
  }

  Sequence deactivateSelf(bool fromInner) {
    FrameGuard guard{&c->freed};
    // At 1/60 s per frame 0.1 s is up in frame 6, which gives the @6 in the expected traces.
    co_await engine::wait(0.1);
    if (fromInner)
      co_await deactivateInside();
    else
      gameObject().setActive(false);
    // Reached when this coroutine deactivates the object itself, since a running step is not cut
    // off. With fromInner it is not reached: the inner is dropped at its own wait and never hands
    // control back.
    mark("after deactivation");
    co_await engine::next_frame();
    mark("after next wait");
  }

  Sequence deactivateInside() {
    FrameGuard guard{&c->freed};
    gameObject().setActive(false);
    mark("inner after deactivation");
    // The object is inactive by now, so the sequence ends at this suspension and the awaiting
    // outer frame goes with it.
    co_await engine::next_frame();
    mark("inner after next wait");
  }

  Sequence throwAfterWait() {
    FrameGuard guard{&c->freed};
    co_await engine::next_frame();
    throw std::runtime_error("boom");
  }

protected:
  // Runs once per fixed step, giving a count to hold against the resumes of a NextPhysicsStep
  // sequence.
  void onPhysicsStep() override { ++physicsCalls; }
};

class SequenceTest : public SceneTest {
protected:
  SequenceTest() { script = &scene.createObject("Runner").addComponent<Script>(&counts); }
  // The counters must outlive every coroutine frame, which the scene frees as it goes.
  ~SequenceTest() override { scene.destroyAllExcept({}); }
  // Members of this class are destroyed before the scene inherited from the base. Without the
  // cleanup in the destructor, each FrameGuard still alive would write through a pointer to a dead
  // Counters.
  Counters counts;
  Counters otherCounts;
  Script* script;
};

struct ScaledWaitCase {
  const char* name;
  float timeScale;
  float frameSeconds;
  double waitSeconds;
  // The wait divided by the game time per frame, rounded up: 1.0 / (0.3 / 60) is 200, and 0.25 /
  // 0.1 is 2.5, so frame 3.
  std::uint64_t expectedFrame;
  // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
  // struct's raw bytes.
  friend void PrintTo(const ScaledWaitCase& c, std::ostream* os) { *os << c.name; }
};

class ScaledWaitTest : public SequenceTest, public ::testing::WithParamInterface<ScaledWaitCase> {};

// The wait ends in the first frame whose game time reaches it, also where the float frame time
// rounds a hair below the exact value (0.02 s frames).
TEST_P(ScaledWaitTest, EndsOnTheFrameGameTimeReachesIt) {
  const ScaledWaitCase& c = GetParam();
  scene.clock().setTimeScale(c.timeScale);
  script->startSequence(script->awaitOnce(Kind::GameTime, c.waitSeconds));
  // Stopping one frame short shows the wait does not end early; the single frame after it shows it
  // does not end late.
  frames(static_cast<int>(c.expectedFrame) - 1, c.frameSeconds);
  EXPECT_EQ(script->resumedAt, 0u) << "ended early";
  frames(1, c.frameSeconds);
  EXPECT_EQ(script->resumedAt, c.expectedFrame);
}

// In the 50 fps cases the wait is a whole number of frames, so a summed float time that falls
// slightly short must not push the end one frame late: 3 s at 0.02 s has to end in frame 150, not
// 151. The MidFrame cases end between two frames: 0.1 s at 0.03 s of game time per frame takes 4.
INSTANTIATE_TEST_SUITE_P(Sequences, ScaledWaitTest,
                         ::testing::Values(ScaledWaitCase{"OneSecondAt60fps", 1.0f, 1.0f / 60.0f, 1.0, 60},
                                           ScaledWaitCase{"OneSecondAt50fps", 1.0f, 0.02f, 1.0, 50},
                                           ScaledWaitCase{"ThreeSecondsAt50fps", 1.0f, 0.02f, 3.0, 150},
                                           ScaledWaitCase{"MidFrame", 1.0f, 0.1f, 0.25, 3},
                                           ScaledWaitCase{"SlowMotionAt60fps", 0.3f, 1.0f / 60.0f, 1.0, 200},
                                           ScaledWaitCase{"SlowMotionAt50fps", 0.3f, 0.02f, 0.3, 50},
                                           ScaledWaitCase{"SlowMotionMidFrame", 0.3f, 0.1f, 0.1, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, TimeScaleZeroHoldsGameWaitsButNotRealtimeWaits) {
  Script& other = scene.createObject("Other").addComponent<Script>(&otherCounts);
  scene.clock().setTimeScale(0.0f);
  script->startSequence(script->awaitOnce(Kind::GameTime, 0.5));
  other.startSequence(other.awaitOnce(Kind::Realtime, 0.5));
  // 600 frames are 10 s of real time but no game time at scale 0, so the realtime wait ends in
  // frame 30 while the game wait makes no progress.
  frames(600);
  EXPECT_EQ(script->resumedAt, 0u);
  EXPECT_EQ(other.resumedAt, 30u);

  // Unpausing lets the held wait run its full length from there.
  scene.clock().setTimeScale(1.0f);
  // The wait still needs all of its 30 frames, so it must hold through 629 and end in 630.
  frames(29);
  EXPECT_EQ(script->resumedAt, 0u);
  frames(1);
  EXPECT_EQ(script->resumedAt, 630u);
}

TEST_F(SequenceTest, RealtimeWaitIgnoresSlowMotion) {
  scene.clock().setTimeScale(0.3f);
  script->startSequence(script->awaitOnce(Kind::Realtime, 0.5));
  // Had the scale applied, 0.5 s would take 100 frames at 0.3 speed; in real time it takes 30.
  frames(29);
  EXPECT_EQ(script->resumedAt, 0u);
  frames(1);
  EXPECT_EQ(script->resumedAt, 30u);
}

struct ZeroWaitCase {
  const char* name;
  Kind kind;
  friend void PrintTo(const ZeroWaitCase& c, std::ostream* os) { *os << c.name; }
};

class ZeroWaitTest : public SequenceTest, public ::testing::WithParamInterface<ZeroWaitCase> {};

// Starts a zero wait on the script from its own onStart or from its first onFrame.
struct Starter : engine::Behaviour {
  Starter(Script* s, Kind k, bool f) : script(s), kind(k), fromFrame(f) {}
  Script* script;
  Kind kind;
  bool fromFrame;
  bool done = false;
  void onStart() override {
    if (!fromFrame) script->startSequence(script->awaitOnce(kind, 0.0));
  }
  void onFrame() override {
    // exchange sets done and yields its old value, so later frames do not start the wait again and
    // overwrite resumedAt.
    if (fromFrame && !std::exchange(done, true)) script->startSequence(script->awaitOnce(kind, 0.0));
  }
};

// A wait with nothing to wait for still ends in a later frame than the one it began in, wherever
// in the frame it began.
TEST_P(ZeroWaitTest, EndsInTheNextFrame) {
  const Kind kind = GetParam().kind;
  script->startSequence(script->awaitOnce(kind, 0.0));
  frames(1);
  EXPECT_EQ(script->resumedAt, 1u) << "begun before the first frame";

  // Reset so that a leftover value cannot pass for a result. The starter's onStart runs in frame
  // 2, so the wait has to end in frame 3; the onFrame round repeats this with frames 4 and 5.
  script->resumedAt = 0;
  scene.createObject("StartsInOnStart").addComponent<Starter>(script, kind, false);
  frames(1);
  EXPECT_EQ(script->resumedAt, 0u) << "ended in the frame it began in (onStart)";
  frames(1);
  EXPECT_EQ(script->resumedAt, 3u);

  script->resumedAt = 0;
  scene.createObject("StartsInOnFrame").addComponent<Starter>(script, kind, true);
  frames(1);
  EXPECT_EQ(script->resumedAt, 0u) << "ended in the frame it began in (onFrame)";
  frames(1);
  EXPECT_EQ(script->resumedAt, 5u);
}

// The physics wait does not fit this rule: with 1/60 s frames and 0.02 s steps some frames contain
// no step, so its resume need not fall in the very next frame.
INSTANTIATE_TEST_SUITE_P(Sequences, ZeroWaitTest,
                         ::testing::Values(ZeroWaitCase{"Wait0", Kind::GameTime},
                                           ZeroWaitCase{"WaitRealtime0", Kind::Realtime},
                                           ZeroWaitCase{"NextFrame", Kind::NextFrame}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, WaitsBegunWhileSequencesResumeDoNotRunTwiceInOneFrame) {
  for (Kind kind : {Kind::GameTime, Kind::Realtime, Kind::NextFrame}) {
    // The scripts of all rounds share this one object, so it is zeroed here and each loop object
    // is deactivated at the end of its round; otherwise an old loop would add ticks to the next
    // kind's count.
    otherCounts = {};
    engine::GameObject& loop = scene.createObject("Loop");
    Script& s = loop.addComponent<Script>(&otherCounts);
    s.startSequence(s.tickForever(kind));
    frames(10);
    // One tick from the start plus one per frame. A wait begun and resumed within the same resume
    // phase would push this above 11.
    EXPECT_EQ(otherCounts.ticks, 11) << "kind " << static_cast<int>(kind);
    loop.setActive(false);
  }
  // Changing from one kind of wait to another inside the resume phase must not slip through either.
  script->startSequence(script->mixedZeroWaits());
  frames(9);
  // Nine frames carry the sequence three times through its three waits, one tick per frame.
  EXPECT_EQ(counts.ticks, 9);
}

// Records, in each physics step, how often the script's sequence has resumed so far.
struct StepProbe : engine::Behaviour {
  explicit StepProbe(const Counters* c) : counts(c) {}
  const Counters* counts;
  std::vector<int> seen;
  void onPhysicsStep() override { seen.push_back(counts->ticks); }
};

TEST_F(SequenceTest, NextPhysicsStepResumesAfterEachStepsBehaviours) {
  // The first tick happens here, before any step; it is the extra one in 11 ticks against 10
  // steps.
  script->startSequence(script->tickForever(Kind::NextPhysicsStep));
  auto& probe = scene.createObject("Probe").addComponent<StepProbe>(&counts);
  frames(12);  // 1/60 s frames with 0.02 s steps: 10 steps
  EXPECT_EQ(scene.clock().physicsStepCount(), 10u);
  EXPECT_EQ(counts.ticks, 11);
  EXPECT_EQ(script->physicsCalls, 10);
  // In step k the sequence has resumed after steps 1..k-1 only: it runs after the behaviours.
  ASSERT_EQ(probe.seen.size(), 10u);
  // seen[0] is 1, the tick from the start alone, and seen[9] is 10, after nine resumes. A sequence
  // resumed ahead of the behaviours would make each entry one higher.
  for (std::size_t k = 0; k < probe.seen.size(); ++k) EXPECT_EQ(probe.seen[k], static_cast<int>(k) + 1);
}

// Appends its name to a shared list when its wait ends.
struct Named : engine::Behaviour {
  explicit Named(Trace* o) : order(o) {}
  Trace* order;
  // name is taken by value so that the coroutine frame holds its own copy. A reference would
  // dangle once the temporary string in the calling statement is gone, before the wait ends.
  Sequence run(std::string name, double seconds) {
    co_await engine::wait(seconds);
    order->push_back(name);
  }
};

TEST_F(SequenceTest, DueSequencesResumeByWakeTimeThenInStartOrder) {
  Trace order;
  auto& a = scene.createObject("A").addComponent<Named>(&order);
  auto& b = scene.createObject("B").addComponent<Named>(&order);
  // The starts follow neither wake time nor a fixed object order: at 0.2 s b is started before a,
  // at 0.1 s and 0.3 s a before b. Breaking ties by object instead of start order would put "a
  // middle" ahead of "b middle".
  a.startSequence(a.run("a late", 0.3));
  b.startSequence(b.run("b late", 0.3));
  a.startSequence(a.run("a early", 0.1));
  b.startSequence(b.run("b early", 0.1));
  b.startSequence(b.run("b middle", 0.2));
  a.startSequence(a.run("a middle", 0.2));
  // One long frame in which every wait has ended.
  scene.clock().setMaximumDeltaTime(1.0f);
  // The maximum is raised first so that this 0.5 s frame counts in full; a cap below 0.3 s would
  // leave the late waits unfinished.
  frames(1, 0.5f);
  EXPECT_EQ(order, (Trace{"a early", "b early", "b middle", "a middle", "a late", "b late"}));
}

enum class StopBy { DeactivateObject, DeactivateParent, DestroyObject, DestroyParent, DestroyBehaviour, StopSequence, StopAll };

struct StopCase {
  const char* name;
  StopBy how;
  bool deferred;  // destruction waits for the end of the frame, whose sequence phase still runs
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class StopTest : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, StopsTheSequenceAndFreesItsFrame) {
  const StopCase& c = GetParam();
  engine::GameObject& parent = scene.createObject("Parent");
  engine::GameObject& child = scene.createObject("Child", &parent);
  Script& s = child.addComponent<Script>(&counts);
  // Ticks once here and then once per frame, so three frames give 4.
  const engine::SequenceId id = s.startSequence(s.tickForever(Kind::NextFrame));
  ASSERT_TRUE(scene.sequences().isRunning(id));
  frames(3);
  ASSERT_EQ(counts.ticks, 4);
  ASSERT_EQ(counts.freed, 0);

  switch (c.how) {
    case StopBy::DeactivateObject: child.setActive(false); break;
    case StopBy::DeactivateParent: parent.setActive(false); break;
    case StopBy::DestroyObject: child.destroy(); break;
    case StopBy::DestroyParent: parent.destroy(); break;
    case StopBy::DestroyBehaviour: scene.destroy(s); break;
    case StopBy::StopSequence: s.stopSequence(id); break;
    case StopBy::StopAll: s.stopAllSequences(); break;
  }
  // Deactivating and stopping take effect inside the call: the id is dead and the coroutine frame
  // freed before another frame runs.
  if (!c.deferred) {
    EXPECT_FALSE(scene.sequences().isRunning(id));
    EXPECT_EQ(counts.freed, 1);
  }
  // Gives a deferred destruction the end of a frame to happen in, and a sequence that wrongly
  // survived the chance to tick.
  frames(5);
  EXPECT_FALSE(scene.sequences().isRunning(id));
  EXPECT_EQ(scene.sequences().count(), 0u);
  EXPECT_EQ(counts.freed, 1);
  // A destroyed object or behaviour lives through one more sequence phase, hence the fifth tick.
  EXPECT_EQ(counts.ticks, c.deferred ? 5 : 4);
  // Left out for the destroy cases, where parent or child may no longer exist and the references
  // would dangle.
  if (!c.deferred) {
    // Coming back does not bring the old sequence back.
    parent.setActive(true);
    child.setActive(true);
    frames(3);
    EXPECT_EQ(counts.ticks, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, StopTest,
                         ::testing::Values(StopCase{"DeactivateObject", StopBy::DeactivateObject, false},
                                           StopCase{"DeactivateParent", StopBy::DeactivateParent, false},
                                           StopCase{"DestroyObject", StopBy::DestroyObject, true},
                                           StopCase{"DestroyParent", StopBy::DestroyParent, true},
                                           StopCase{"DestroyBehaviour", StopBy::DestroyBehaviour, true},
                                           StopCase{"StopSequence", StopBy::StopSequence, false},
                                           StopCase{"StopAllSequences", StopBy::StopAll, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, DisablingTheBehaviourDoesNotStopItsSequences) {
  script->startSequence(script->tickForever(Kind::NextFrame));
  // This switches off the behaviour, not its object, so the ticks go on: one at the start and four
  // from the frames.
  script->setEnabled(false);
  frames(4);
  EXPECT_EQ(counts.ticks, 5);
  EXPECT_EQ(counts.freed, 0);
}

class DeactivateSelfTest : public SequenceTest, public ::testing::WithParamInterface<bool> {};

// The step that deactivates its own object runs on to its next wait, and there it ends.
TEST_P(DeactivateSelfTest, StopsAtItsNextWait) {
  const bool fromInner = GetParam();
  script->startSequence(script->deactivateSelf(fromInner));
  // Runs well past frame 6, so a step taken after the next wait would show up in the trace.
  frames(20);
  EXPECT_FALSE(script->gameObject().activeSelf());
  if (fromInner)
    EXPECT_EQ(script->trace, (Trace{"inner after deactivation@6"}));
  else
    EXPECT_EQ(script->trace, (Trace{"after deactivation@6"}));
  // When the inner coroutine deactivates the object two coroutine frames exist, and both are freed
  // although the outer was never resumed.
  EXPECT_EQ(counts.freed, fromInner ? 2 : 1);
  EXPECT_EQ(scene.sequences().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sequences, DeactivateSelfTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FromNestedSequence" : "FromOwnStep"; });

TEST_F(SequenceTest, NestedSequenceRunsToItsEndBeforeTheOuterGoesOn) {
  // The outer's second wait begins when the inner ends, in frame 30, and so ends 30 frames later,
  // in frame 60.
  script->startSequence(script->outer(0.5, 0.5));
  frames(100);
  EXPECT_EQ(script->trace, (Trace{"outer begins@0", "inner begins@0", "inner ends@30", "outer resumes@30",
                                  "outer ends@60"}));
  EXPECT_EQ(counts.freed, 2);
  EXPECT_EQ(scene.sequences().count(), 0u);
}

TEST_F(SequenceTest, NestedSequenceThatNeverWaitsContinuesTheOuterAtOnce) {
  script->startSequence(script->outerOfInstantInner());
  // Checked before any frame has run: startSequence itself carried the sequence through the inner
  // and on to the outer's next_frame.
  EXPECT_EQ(script->trace, (Trace{"inner runs@0", "outer resumes@0"}));
  frames(2);
  EXPECT_EQ(script->trace, (Trace{"inner runs@0", "outer resumes@0", "outer ends@1"}));
  EXPECT_EQ(counts.freed, 2);
}

// The cases follow outerOfOuter's timing. At frame 30 inner is still waiting, so three coroutine
// frames are alive; at frame 90 inner has ended and outer is in its second wait, which leaves two.
struct NestedStopCase {
  const char* name;
  int framesBeforeStop;
  int framesLive;  // coroutine frames alive when it is stopped
  friend void PrintTo(const NestedStopCase& c, std::ostream* os) { *os << c.name; }
};

class NestedStopTest : public SequenceTest, public ::testing::WithParamInterface<NestedStopCase> {};

// Stopping the outermost sequence frees every nested frame it was awaiting.
TEST_P(NestedStopTest, FreesEveryLiveFrame) {
  const NestedStopCase& c = GetParam();
  const engine::SequenceId id = script->startSequence(script->outerOfOuter());
  frames(c.framesBeforeStop);
  ASSERT_EQ(counts.freed, 3 - c.framesLive);
  script->stopSequence(id);
  EXPECT_EQ(counts.freed, 3);
  // Long enough for both 1 s waits to run out, had anything survived the stop.
  frames(200);
  EXPECT_EQ(counts.freed, 3);
  EXPECT_TRUE(std::none_of(script->trace.begin(), script->trace.end(),
                           [](const std::string& line) { return line.starts_with("outermost"); }));
  EXPECT_EQ(scene.sequences().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sequences, NestedStopTest,
                         ::testing::Values(NestedStopCase{"InInnermost", 30, 3},
                                           NestedStopCase{"AfterInnermostEnded", 90, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, NestedSequenceOfADeactivatedObjectFreesBothFrames) {
  // 10 s waits cannot end within 5 frames, so the two freed frames are due to the deactivation.
  script->startSequence(script->outer(10.0, 10.0));
  frames(5);
  script->gameObject().setActive(false);
  EXPECT_EQ(counts.freed, 2);
  EXPECT_EQ(scene.sequences().count(), 0u);
}

TEST_F(SequenceTest, SequenceOnAnInactiveObjectDoesNotStart) {
  script->gameObject().setActive(false);
  // Emptied after the deactivation, so the one line expected below comes from startSequence.
  log.clear();
  const engine::SequenceId id = script->startSequence(script->awaitOnce(Kind::NextFrame, 0.0));
  EXPECT_FALSE(id);
  EXPECT_EQ(scene.sequences().count(), 0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
  script->gameObject().setActive(true);
  // The refused sequence is not kept for later: reactivating the object does not start it.
  frames(3);
  EXPECT_EQ(script->resumedAt, 0u);
}

TEST_F(SequenceTest, SequenceThatEndsWithoutWaitingReturnsNoId) {
  // It ran to its end inside the call, so nothing is left to stop and the id is empty. An empty id
  // alone therefore does not tell a refused start from a finished sequence.
  EXPECT_FALSE(script->startSequence(script->innerWithoutWait()));
  EXPECT_EQ(script->trace, (Trace{"inner runs@0"}));
  EXPECT_EQ(counts.freed, 1);
  EXPECT_EQ(scene.sequences().count(), 0u);
}

TEST_F(SequenceTest, StaleIdDoesNotStopTheSequenceNowInItsSlot) {
  const engine::SequenceId first = script->startSequence(script->awaitOnce(Kind::NextFrame, 0.0));
  frames(1);
  const engine::SequenceId second = script->startSequence(script->tickForever(Kind::NextFrame));
  ASSERT_TRUE(scene.sequences().isRunning(second));
  // The premise of the test: the finished sequence's slot has been reused, so the slot alone
  // cannot tell the two ids apart.
  ASSERT_EQ(first.slot, second.slot);
  // Both routes, through the scene and through the behaviour, have to ignore the old id.
  scene.sequences().stop(first);
  script->stopSequence(first);
  EXPECT_TRUE(scene.sequences().isRunning(second));
  frames(2);
  EXPECT_EQ(counts.ticks, 3);
}

TEST_F(SequenceTest, ExceptionStopsTheSequenceWithAnError) {
  script->startSequence(script->throwAfterWait());
  // The throw happens when frame 1 resumes the sequence. It must not escape from frames(); it
  // shows up as one logged error, and unwinding runs the guard.
  frames(2);
  EXPECT_EQ(counts.freed, 1);
  EXPECT_EQ(scene.sequences().count(), 0u);
  EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
