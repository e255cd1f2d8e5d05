#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Euler.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/CoreFixture.h"

using engine::GameObject;
using engine::Sequence;

namespace {

// Writes "who:call" for every lifecycle call it gets.
class Recorder : public engine::Behaviour {
public:
  Recorder(Trace* trace, std::string who) : m_trace(trace), m_who(std::move(who)) {}

protected:
  void onAwake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onPhysicsStep() override { note("physics"); }
  void onFrame() override { note("frame"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  // Derived recorders such as Conductor call this too, so their own lines land in the same trace,
  // in true call order.
  void note(const char* call) { m_trace->push_back(m_who + ":" + call); }

  // Borrowed, and it must outlive the behaviour. A copied recorder keeps this pointer and m_who,
  // so original and copy write identical lines to one trace.
  Trace* m_trace;
  std::string m_who;
};

int count(const Trace& trace, const std::string& line) {
  return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

// Whether `first` appears in the trace, and before `second`.
bool before(const Trace& trace, const std::string& first, const std::string& second) {
  // Compares first occurrences only, so a line that is repeated later does not change the answer.
  const auto a = std::find(trace.begin(), trace.end(), first);
  const auto b = std::find(trace.begin(), trace.end(), second);
  // Both must be found: a missing `second` would give end(), which is greater than every real
  // position and would pass as "later".
  return a != trace.end() && b != trace.end() && a < b;
}

class LifecycleTest : public SceneTest {
protected:
  // On an active object the new recorder is woken and enabled inside this call, so those lines are
  // in the trace before it returns.
  Recorder& record(GameObject& object, const std::string& who) { return object.addComponent<Recorder>(&trace, who); }
};

struct FirstFrameCase {
  const char* name;
  float frameSeconds;
  Trace firstFrame;
  // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const FirstFrameCase& c, std::ostream* os) { *os << c.name; }
};

// Uses WithParamInterface and not TestWithParam, because the fixture already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class FirstFrameTest : public LifecycleTest, public ::testing::WithParamInterface<FirstFrameCase> {};

TEST_P(FirstFrameTest, AwakeEnableAtOnceThenStartBeforeTheFirstStep) {
  const FirstFrameCase& c = GetParam();
  record(scene.createObject("Object"), "a");
  EXPECT_EQ(trace, (Trace{"a:awake", "a:enable"}));
  trace.clear();
  frames(1, c.frameSeconds);
  EXPECT_EQ(trace, c.firstFrame);
  // The trace is not cleared after the first frame, so the counts cover 1 + 10 = 11 frames with a
  // single start among them.
  frames(10, c.frameSeconds);
  EXPECT_EQ(count(trace, "a:start"), 1);
  EXPECT_EQ(count(trace, "a:frame"), 11);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, FirstFrameTest,
                         ::testing::Values(FirstFrameCase{"NoPhysicsStepDue", 1.0f / 60.0f, {"a:start", "a:frame"}},
                                           FirstFrameCase{"OnePhysicsStep", 0.02f, {"a:start", "a:physics", "a:frame"}},
                                           FirstFrameCase{"TwoPhysicsSteps", 0.05f,
                                                          {"a:start", "a:physics", "a:physics", "a:frame"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Classes that override some hooks, each in another way the hook table must see.
class FrameOnly : public engine::Behaviour {
public:
  explicit FrameOnly(Trace* trace) : m_trace(trace) {}

protected:
  void onFrame() override { m_trace->push_back("frame-only:frame"); }
  Trace* m_trace;
};
class NoHooks : public engine::Behaviour {
protected:
  // onStart has no bit in the hook table, so overriding it must still leave the mask at 0.
  void onStart() override {}
};
class StepsInPublic : public engine::Behaviour {
public:
  // An override may change the access of the base method. This class and the next check that
  // public and private overrides are found as well as protected ones.
  void onPhysicsStep() override {}
};
class StepsInPrivate : public engine::Behaviour {
  void onPhysicsStep() override {}
  void onTriggerExit(engine::Collider&) override {}
};
// Overrides nothing itself. The hook has to be seen through the base class that does.
class FromFrameOnly : public FrameOnly {
public:
  using FrameOnly::FrameOnly;
};

TEST(HookTableTest, NamesTheHooksAClassOverrides) {
  using B = engine::Behaviour;
  EXPECT_EQ(B::hooksOf<NoHooks>(), 0);
  EXPECT_EQ(B::hooksOf<FrameOnly>(), B::kFrameHook);
  EXPECT_EQ(B::hooksOf<FromFrameOnly>(), B::kFrameHook);
  EXPECT_EQ(B::hooksOf<StepsInPublic>(), B::kPhysicsStepHook);
  EXPECT_EQ(B::hooksOf<StepsInPrivate>(), B::kPhysicsStepHook | B::kTriggerExitHook);
  // Recorder also overrides awake, enable, start, disable and destroy, yet only the two stepped
  // hooks show in the mask.
  EXPECT_EQ(B::hooksOf<Recorder>(), B::kPhysicsStepHook | B::kFrameHook);
}

// Behaviours without a hook are left out of its calls; the others keep the order they were added
// in, also copies and behaviours added between them.
TEST_F(LifecycleTest, HooksReachTheClassesThatOverrideThemInTheOrderAdded) {
  GameObject& o = scene.createObject("o");
  record(o, "a");
  o.addComponent<NoHooks>();
  EXPECT_EQ(o.components().back()->hooks(), 0);
  o.addComponent<FromFrameOnly>(&trace);
  record(o, "b");
  // Uses up the frame that carries the start calls, so the trace compared below holds stepped
  // calls alone.
  frames(1, 0.02f);
  trace.clear();
  frames(1, 0.02f);
  EXPECT_EQ(trace, (Trace{"a:physics", "b:physics", "a:frame", "frame-only:frame", "b:frame"}));

  GameObject& copy = scene.instantiate(o);
  // Index 2 is the FromFrameOnly: the order is "a", NoHooks, FromFrameOnly, "b", and the copy
  // keeps both that order and the hook mask.
  EXPECT_EQ(copy.components()[2]->hooks(), engine::Behaviour::kFrameHook);
  frames(1, 0.02f);
  trace.clear();
  // The default frame is shorter than a physics step and no time is left over from the 0.02 s
  // frames, so only frame calls appear: three from the original, then three from its copy.
  frames(1);
  EXPECT_EQ(trace, (Trace{"a:frame", "frame-only:frame", "b:frame", "a:frame", "frame-only:frame", "b:frame"}));
}

// Activates "late" from its own frame step.
class Activator : public engine::Behaviour {
public:
  explicit Activator(GameObject* target) : m_target(target) {}

protected:
  // Runs in every frame, not just the first. Activating an object that is already active adds no
  // second enable, as the second trace in the test below shows.
  void onFrame() override { m_target->setActive(true); }

private:
  GameObject* m_target;
};

TEST_F(LifecycleTest, ObjectActivatedDuringAFrameStartsBeforeThePhysicsStepOfTheNext) {
  GameObject& late = scene.createObject("Late");
  late.setActive(false);
  // Added while the object is inactive, so nothing is written yet; awake and enable come when the
  // Activator switches the object on.
  record(late, "late");
  scene.createObject("Switch").addComponent<Activator>(&late);
  frames(1, 0.02f);
  // Waking happens at once in the middle of the frame, but start and the first frame call wait, so
  // the object never gets a frame call before its start.
  EXPECT_EQ(trace, (Trace{"late:awake", "late:enable"}));
  trace.clear();
  frames(1, 0.02f);
  EXPECT_EQ(trace, (Trace{"late:start", "late:physics", "late:frame"}));
}

// A scene system that writes "<name>:physics" and "<name>:frame" when it is stepped.
class TracingSystem : public engine::SceneSystem {
public:
  TracingSystem(Trace* trace, engine::SystemOrder order = engine::SystemOrder::Physics, std::string name = "system")
      : m_trace(trace), m_order(order), m_name(std::move(name)) {}
  // Decides the place of the system within a pass, whatever the order in which systems were added.
  engine::SystemOrder order() const override { return m_order; }
  void physicsStep() override { m_trace->push_back(m_name + ":physics"); }
  void frameStep() override { m_trace->push_back(m_name + ":frame"); }

private:
  Trace* m_trace;
  engine::SystemOrder m_order;
  std::string m_name;
};

// Adds systems while it steps, as a sound started from a contact event would.
class SpawningSystem : public TracingSystem {
public:
  SpawningSystem(Trace* trace, engine::Scene& scene, std::vector<engine::SceneSystem*> spawn)
      : TracingSystem(trace, engine::SystemOrder::Animation, "animation"), m_scene(scene), m_spawn(std::move(spawn)) {}
  void physicsStep() override {
    TracingSystem::physicsStep();
    // The exchange empties m_spawn before the loop, so a second physics step adds nothing and no
    // system is put into the scene twice.
    for (engine::SceneSystem* s : std::exchange(m_spawn, {})) m_scene.addSystem(s);
  }

private:
  engine::Scene& m_scene;
  std::vector<engine::SceneSystem*> m_spawn;
};

// Runs one sequence per physics step and one per frame, and destroys the victim in frame 2.
class Conductor : public Recorder {
public:
  Conductor(Trace* trace, GameObject* victim) : Recorder(trace, "conductor"), m_victim(victim) {}

protected:
  void onStart() override {
    // Started here and not in the constructor, since a behaviour has no scene until it is
    // attached.
    startSequence(afterEachStep());
    startSequence(afterEachFrame());
  }
  void onFrame() override {
    Recorder::onFrame();
    // Frames count from 1, so this fires in the second frame of the test, after the first one has
    // used up the start calls.
    if (scene().clock().frameCount() == 2) m_victim->destroy();
  }

private:
  Sequence afterEachStep() {
    // Endless on purpose: the sequence is suspended at the co_await and writes one line each time
    // it is resumed, so one line stands for one physics step.
    for (;;) {
      co_await engine::next_physics_step();
      note("step sequence");
    }
  }
  Sequence afterEachFrame() {
    for (;;) {
      co_await engine::next_frame();
      note("frame sequence");
    }
  }

  GameObject* m_victim;
};

TEST_F(LifecycleTest, FrameRunsStepsThenFrameStepThenSequencesThenDestruction) {
  TracingSystem system(&trace);
  scene.addSystem(&system);
  GameObject& victim = scene.createObject("Victim");
  scene.createObject("Conductor").addComponent<Conductor>(&trace, &victim);
  // Recorded after the Conductor was added, so the victim's frame call comes after the one that
  // destroys it. It must still run in that frame.
  record(victim, "victim");
  frames(1, 0.02f);
  trace.clear();
  frames(1, 0.02f);
  // Within the physics step the order is behaviours, systems, sequences, and the frame step
  // repeats it. Destruction comes last, so the sequences of that frame still run with the victim
  // in place.
  EXPECT_EQ(trace, (Trace{"conductor:physics", "victim:physics", "system:physics", "conductor:step sequence",
                          "conductor:frame", "victim:frame", "system:frame", "conductor:frame sequence",
                          "victim:disable", "victim:destroy"}));
  trace.clear();
  frames(1, 0.02f);
  EXPECT_EQ(count(trace, "victim:frame"), 0);
  // The system is a local of this test and dies before the fixture's scene does, so the scene must
  // let go of it first.
  scene.removeSystem(&system);
}

TEST_F(LifecycleTest, SystemsStepInTheWrittenOrderWhateverOrderTheyCameIn) {
  TracingSystem audio(&trace, engine::SystemOrder::Audio, "audio");
  TracingSystem physics(&trace, engine::SystemOrder::Physics, "physics");
  TracingSystem lateAudio(&trace, engine::SystemOrder::Audio, "late audio");
  TracingSystem latePhysics(&trace, engine::SystemOrder::Physics, "late physics");
  // Hands over one system that belongs before Animation and one that belongs after it, to be added
  // while Animation itself is stepping.
  SpawningSystem animation(&trace, scene, {&latePhysics, &lateAudio});
  scene.addSystem(&audio);
  scene.addSystem(&animation);
  scene.addSystem(&physics);
  frames(1, 0.02f);
  // Added during the physics pass: the later place steps in that pass, the earlier one from the
  // next pass on.
  EXPECT_EQ(trace, (Trace{"physics:physics", "animation:physics", "audio:physics", "late audio:physics",
                          "physics:frame", "late physics:frame", "animation:frame", "audio:frame",
                          "late audio:frame"}));
  // Systems are borrowed by the scene, so all five locals are taken out before they go out of
  // scope, including the two that were added from inside a step.
  for (engine::SceneSystem* s : std::initializer_list<engine::SceneSystem*>{&audio, &physics, &lateAudio,
                                                                           &latePhysics, &animation})
    scene.removeSystem(s);
}

struct InactiveCase {
  const char* name;
  bool parentInactive;
  friend void PrintTo(const InactiveCase& c, std::ostream* os) { *os << c.name; }
};

class InactiveTest : public LifecycleTest, public ::testing::WithParamInterface<InactiveCase> {};

TEST_P(InactiveTest, NothingIsCalledUntilActivated) {
  GameObject& parent = scene.createObject("Parent");
  GameObject& child = scene.createObject("Child", &parent);
  GameObject& off = GetParam().parentInactive ? parent : child;
  // Switched off before the recorders are added. The other way round, the child would wake as soon
  // as its recorder was attached.
  off.setActive(false);
  record(parent, "parent");
  record(child, "child");
  frames(3, 0.02f);
  if (GetParam().parentInactive) {
    EXPECT_TRUE(trace.empty());
  } else {
    EXPECT_EQ(count(trace, "child:awake"), 0);
    EXPECT_EQ(count(trace, "parent:frame"), 3);
  }
  trace.clear();
  off.setActive(true);
  // Activating the parent wakes both objects, parent first, while activating just the child leaves
  // the parent, which has long been awake, without further calls.
  if (GetParam().parentInactive)
    EXPECT_EQ(trace, (Trace{"parent:awake", "parent:enable", "child:awake", "child:enable"}));
  else
    EXPECT_EQ(trace, (Trace{"child:awake", "child:enable"}));
  trace.clear();
  frames(1, 0.02f);
  EXPECT_EQ(count(trace, "child:start"), 1);
  EXPECT_TRUE(before(trace, "child:start", "child:physics"));
  EXPECT_TRUE(before(trace, "child:physics", "child:frame"));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, InactiveTest,
                         ::testing::Values(InactiveCase{"ObjectItself", false}, InactiveCase{"Parent", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a parent's behaviour can see of its child when it wakes and is enabled.
class LooksAtChild : public engine::Behaviour {
public:
  Trace* trace;
  explicit LooksAtChild(Trace* t) : trace(t) {}

protected:
  void onAwake() override { look("awake"); }
  void onEnable() override { look("enable"); }

private:
  void look(const std::string& call) {
    const GameObject* child = gameObject().findChild("Child");
    // All four lookups must succeed together. The null test comes first because the rest depend on
    // a child having been found. LooksAtChild is no Recorder, so the component search can only be
    // satisfied from below the parent.
    const bool seen = child && child->activeInHierarchy() && gameObject().getComponentInChildren<Recorder>() &&
                      scene().find("Child") == child;
    trace->push_back(call + (seen ? " sees child" : " misses child"));
  }
};

TEST_F(LifecycleTest, ActivatedSubtreeReadsActiveBeforeAnyOfItWakes) {
  GameObject& parent = scene.createObject("Parent");
  GameObject& child = scene.createObject("Child", &parent);
  parent.setActive(false);
  parent.addComponent<LooksAtChild>(&trace);
  record(child, "child");
  parent.setActive(true);
  // The parent's calls come before the child's own awake, yet the child already reads as active:
  // the whole subtree is marked before the first callback runs.
  EXPECT_EQ(trace, (Trace{"awake sees child", "enable sees child", "child:awake", "child:enable"}));
  trace.clear();
  parent.setActive(false);
  parent.setActive(true);
  // Switching off and on again repeats enable but not awake. The parent adds no disable line
  // because LooksAtChild does not override onDisable.
  EXPECT_EQ(trace, (Trace{"child:disable", "enable sees child", "child:enable"}));
}

TEST_F(LifecycleTest, ActivatedSubtreeWakesParentsFirstDepthFirst) {
  GameObject& root = scene.createObject("Root");
  GameObject& a = scene.createObject("A", &root);
  GameObject& a1 = scene.createObject("A1", &a);
  GameObject& b = scene.createObject("B", &root);
  GameObject& off = scene.createObject("Off", &b);
  root.setActive(false);
  off.setActive(false);
  // The recorders are added in a scrambled order, so the expected order can only come from the
  // tree and not from the order of adding.
  for (GameObject* o : {&b, &a1, &root, &off, &a}) record(*o, o->name());
  trace.clear();
  root.setActive(true);
  // Off is missing because its own flag is still false: activating an ancestor does not override
  // it.
  EXPECT_EQ(trace, (Trace{"Root:awake", "Root:enable", "A:awake", "A:enable", "A1:awake", "A1:enable", "B:awake",
                          "B:enable"}));
  EXPECT_FALSE(off.activeInHierarchy());
  trace.clear();
  root.setActive(false);
  // Disabling runs the other way, children before their parent: A1 goes before A, and Root goes
  // last.
  EXPECT_EQ(trace, (Trace{"A1:disable", "A:disable", "B:disable", "Root:disable"}));
}

// Adds a behaviour to its own object when it is disabled.
class AddsOnDisable : public engine::Behaviour {
protected:
  void onDisable() override {
    // Eight additions make the component list grow while the object is being taken down. The new
    // recorders write to this behaviour's own trace, which keeps them out of the fixture's.
    for (int i = 0; i < 8; ++i) gameObject().addComponent<Recorder>(&m_trace, "late");
  }

private:
  Trace m_trace;
};

TEST_F(LifecycleTest, BehaviourAddedWhileItsObjectIsDestroyedGoesWithIt) {
  GameObject& object = scene.createObject("Object");
  object.addComponent<AddsOnDisable>();
  record(object, "a");
  frames(1);
  object.destroy();
  frames(1);
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_EQ(count(trace, "a:destroy"), 1);
  // One more frame after the object has gone, in which a late behaviour left behind in the scene
  // would still be stepped.
  frames(1);
}

TEST_F(LifecycleTest, DeactivatingDisablesAndReactivatingEnablesWithoutASecondAwakeOrStart) {
  GameObject& parent = scene.createObject("Parent");
  record(scene.createObject("Child", &parent), "child");
  frames(2);
  trace.clear();
  parent.setActive(false);
  // setActive calls disable right away, without waiting for a frame. The two frames that follow
  // add nothing while the parent is off.
  EXPECT_EQ(trace, (Trace{"child:disable"}));
  frames(2);
  parent.setActive(true);
  frames(1, 0.02f);
  EXPECT_EQ(trace, (Trace{"child:disable", "child:enable", "child:physics", "child:frame"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButGetsNoOtherCallsUntilEnabled) {
  GameObject& object = scene.createObject("Object");
  auto made = std::make_unique<Recorder>(&trace, "a");
  // Must come before the attach. Attached while enabled, the recorder would get its enable call
  // inside addComponent.
  made->setEnabled(false);
  // This overload takes a ready-made behaviour, so it also needs the type and the function that
  // can copy it, which the templated overload gets from its template argument.
  engine::Behaviour& a = object.addComponent(std::move(made), typeid(Recorder), &GameObject::cloneAs<Recorder>);
  frames(3, 0.02f);
  // Awake depends on the object being active and not on the behaviour being enabled, while enable,
  // start and the steps need both.
  EXPECT_EQ(trace, (Trace{"a:awake"}));

  a.setEnabled(true);
  frames(1, 0.02f);
  EXPECT_EQ(trace, (Trace{"a:awake", "a:enable", "a:start", "a:physics", "a:frame"}));

  trace.clear();
  a.setEnabled(false);
  frames(2, 0.02f);
  a.setEnabled(true);
  // Both calls come directly from setEnabled, and the two frames between them add nothing.
  EXPECT_EQ(trace, (Trace{"a:disable", "a:enable"}));
}

TEST_F(LifecycleTest, BehaviourDestroyedBeforeItsFirstFrameNeverStarts) {
  Recorder& a = record(scene.createObject("Object"), "a");
  // Destroys the behaviour alone. The object stays in the scene with an empty component list.
  scene.destroy(a);
  frames(2, 0.02f);
  // It had been enabled, so it still gets disable and destroy, but the frame gives it neither
  // start nor steps.
  EXPECT_EQ(trace, (Trace{"a:awake", "a:enable", "a:disable", "a:destroy"}));
  EXPECT_EQ(scene.objectCount(), 1u);
  EXPECT_TRUE(scene.find("Object")->components().empty());
}

// Three roots: "A" with a, a hook-less behaviour and a2; "B" with b and its child "C" with c;
// "D" with d. What one case frees leaves the rest of the calls in the order they were added.
struct Freeable {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
  engine::Behaviour* hookless = nullptr;
  engine::Behaviour* a2 = nullptr;
};

struct FreeingCase {
  const char* name;
  bool beforeFirstFrame;  // freed while the behaviours still wait for their onStart
  void (*free)(engine::Scene&, const Freeable&);
  std::vector<std::string> staying;
  friend void PrintTo(const FreeingCase& c, std::ostream* os) { *os << c.name; }
};

class FreeingTest : public LifecycleTest, public ::testing::WithParamInterface<FreeingCase> {};

TEST_P(FreeingTest, WhatStaysIsCalledInTheOrderAdded) {
  const FreeingCase& c = GetParam();
  Freeable parts;
  parts.a = &scene.createObject("A");
  record(*parts.a, "a");
  parts.hookless = &parts.a->addComponent<NoHooks>();
  parts.a2 = &record(*parts.a, "a2");
  parts.b = &scene.createObject("B");
  record(*parts.b, "b");
  parts.c = &scene.createObject("C", parts.b);
  record(*parts.c, "c");
  record(scene.createObject("D"), "d");
  if (!c.beforeFirstFrame) frames(1);
  c.free(scene, parts);
  scene.flushDestroyed();
  trace.clear();
  frames(1, 0.02f);

  Trace expected;
  for (const char* call : {"start", "physics", "frame"}) {
    if (std::string(call) == "start" && !c.beforeFirstFrame) continue;
    for (const std::string& who : c.staying) expected.push_back(who + ":" + call);
  }
  EXPECT_EQ(trace, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, FreeingTest,
    ::testing::Values(
        FreeingCase{"ComponentAlone", false, [](engine::Scene& s, const Freeable& p) { s.destroy(*p.a2); },
                    {"a", "b", "c", "d"}},
        FreeingCase{"HooklessComponent", false, [](engine::Scene& s, const Freeable& p) { s.destroy(*p.hookless); },
                    {"a", "a2", "b", "c", "d"}},
        FreeingCase{"ChildWhoseParentStays", false, [](engine::Scene&, const Freeable& p) { p.c->destroy(); },
                    {"a", "a2", "b", "d"}},
        FreeingCase{"RootWithItsChild", false, [](engine::Scene&, const Freeable& p) { p.b->destroy(); },
                    {"a", "a2", "d"}},
        FreeingCase{"ComponentAndRootTogether", false,
                    [](engine::Scene& s, const Freeable& p) {
                      s.destroy(*p.a2);
                      p.b->destroy();
                    },
                    {"a", "d"}},
        FreeingCase{"ComponentBeforeItStarts", true, [](engine::Scene& s, const Freeable& p) { s.destroy(*p.a2); },
                    {"a", "b", "c", "d"}},
        FreeingCase{"HooklessBeforeItStarts", true, [](engine::Scene& s, const Freeable& p) { s.destroy(*p.hookless); },
                    {"a", "a2", "b", "c", "d"}},
        FreeingCase{"RootBeforeItStarts", true, [](engine::Scene&, const Freeable& p) { p.a->destroy(); },
                    {"b", "c", "d"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A part of a copied ship: state to copy, and what it could see of the copy when it woke.
class Part : public Recorder {
public:
  Part(Trace* trace, std::string who, int fuel) : Recorder(trace, std::move(who)), fuel(fuel) {}
  int fuel;
  glm::vec3 positionAtAwake{0.0f};

protected:
  void onAwake() override {
    // Replaces the Recorder line and writes the object's name in place of `who`, because original
    // and copy share `who` and only the name, "Ship" or "Ship(Clone)", tells them apart.
    const GameObject& self = gameObject();
    const GameObject* wing = self.findChild("Wing");
    const GameObject* parent = self.parent();
    m_trace->push_back(self.name() + ":awake fuel " + std::to_string(fuel) +
                       (wing && wing->getComponent<Part>() ? " with wing" : "") +
                       (parent ? " under " + parent->name() : ""));
    // Stored at wake time, so a test can tell a pose set before waking from one set afterwards.
    positionAtAwake = transform().position();
  }
};

struct CopyCase {
  const char* name;
  bool fromTemplateScene;
  friend void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }
};

class CopyTest : public LifecycleTest, public ::testing::WithParamInterface<CopyCase> {
protected:
  // prefabs is a member and so is already built when this body runs, although it is declared
  // further down.
  CopyTest() { prefabs.log().setEcho(false); }
  engine::Scene prefabs{log, 0, engine::Scene::Mode::Templates};

  // Ship (fuel 5, tag, layer, pose) > Wing (fuel 7, second part disabled) > Lamp (inactive).
  GameObject& buildShip(engine::Scene& where) {
    GameObject& ship = where.createObject("Ship");
    ship.setTag("Player");
    ship.setLayer(8);
    ship.transform().setLocalPosition({1, 2, 3});
    ship.addComponent<Part>(&trace, "ship", 5);
    GameObject& wing = where.createObject("Wing", &ship);
    wing.transform().setLocalScale({2, 2, 2});
    wing.addComponent<Part>(&trace, "wing", 7);
    wing.addComponent<Recorder>(&trace, "spare").setEnabled(false);
    GameObject& lamp = where.createObject("Lamp", &wing);
    // Done before the recorder is added, so the lamp does not wake even when the ship is built in
    // the live scene.
    lamp.setActive(false);
    lamp.addComponent<Recorder>(&trace, "lamp");
    return ship;
  }
};

TEST_P(CopyTest, CopyWakesOnceWholeAndCarriesChildrenAndState) {
  GameObject& original = buildShip(GetParam().fromTemplateScene ? prefabs : scene);
  original.getComponent<Part>()->fuel = 6;  // state changed after it was made is copied too
  trace.clear();

  // The copy always goes into `scene`, whichever scene the original lives in.
  GameObject& copy = scene.instantiate(original);
  // "with wing" on the first line shows that the children were attached before the root woke. The
  // disabled spare wakes without an enable, and the inactive lamp is silent.
  EXPECT_EQ(trace, (Trace{"Ship(Clone):awake fuel 6 with wing", "ship:enable", "Wing:awake fuel 7 under Ship(Clone)",
                          "wing:enable", "spare:awake"}));
  EXPECT_EQ(copy.name(), "Ship(Clone)");
  EXPECT_EQ(original.name(), "Ship");
  EXPECT_EQ(copy.tag(), "Player");
  EXPECT_EQ(copy.layer(), 8);
  EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(&copy.scene(), &scene);

  GameObject* wing = copy.findChild("Wing");
  ASSERT_NE(wing, nullptr);
  EXPECT_NE(wing, original.findChild("Wing"));
  EXPECT_EQ(wing->transform().localScale(), glm::vec3(2, 2, 2));
  ASSERT_EQ(wing->components().size(), 2u);
  EXPECT_FALSE(wing->components()[1]->enabled());
  GameObject* lamp = copy.findChild("Wing/Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_EQ(lamp->components().size(), 1u);

  trace.clear();
  frames(1);
  // A live original has not had a frame yet, so it starts together with its copy and gives two
  // lines. A template never starts, which leaves one.
  EXPECT_EQ(count(trace, "ship:start"), GetParam().fromTemplateScene ? 1 : 2) << "original and copy";
  EXPECT_TRUE(before(trace, "ship:start", "ship:frame"));
  EXPECT_EQ(count(trace, "spare:start"), 0);
  EXPECT_EQ(count(trace, "lamp:awake"), 0);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, CopyTest,
                         ::testing::Values(CopyCase{"FromTemplateScene", true}, CopyCase{"FromLiveObject", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST_F, because this test and the next do not read GetParam(), which is valid only inside
// TEST_P; they run once instead of once per case.
TEST_F(CopyTest, TemplatesAreNeverWokenOrStepped) {
  buildShip(prefabs);
  prefabs.step(0.02f);
  EXPECT_TRUE(trace.empty());
}

TEST_F(CopyTest, CopyPlacedAtAPoseSeesItWhenItWakes) {
  GameObject& original = buildShip(prefabs);
  GameObject& holder = scene.createObject("Holder");
  // Keeps world and local positions apart: if the pose below were taken as local to the holder, x
  // would read 110 and not 10.
  holder.transform().setPosition({100, 0, 0});
  GameObject& copy = scene.instantiate(original, {10, 20, 30}, engine::eulerToQuat({0, 90, 0}), &holder);
  EXPECT_EQ(copy.parent(), &holder);
  const glm::vec3 seen = copy.getComponent<Part>()->positionAtAwake;
  EXPECT_NEAR(seen.x, 10, 1e-4);
  EXPECT_NEAR(seen.y, 20, 1e-4);
  EXPECT_NEAR(seen.z, 30, 1e-4);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameThenDisablesAndDestroys) {
  GameObject& parent = scene.createObject("Parent");
  GameObject& child = scene.createObject("Child", &parent);
  record(parent, "parent");
  record(child, "child");
  frames(1);
  trace.clear();
  // Taken from the child, although only the parent is destroyed, to show that handles to
  // descendants end with it.
  const engine::ObjectHandle handle = child.handle();
  parent.destroy();
  // The mark is set at once, but until the end of the frame the handle resolves and no call is
  // made.
  EXPECT_TRUE(parent.isDestroyed());
  EXPECT_TRUE(handle);
  EXPECT_TRUE(trace.empty());

  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_EQ(scene.find("Parent"), nullptr);
  // The frame still ran for them; each was disabled before it was destroyed.
  EXPECT_EQ(count(trace, "parent:frame"), 1);
  EXPECT_TRUE(before(trace, "child:frame", "child:disable"));
  // Naming the type turns the string literals into std::string, which `who + ":disable"` needs;
  // with auto this would add two char pointers.
  for (const std::string who : {"parent", "child"}) {
    EXPECT_EQ(count(trace, who + ":disable"), 1) << who;
    EXPECT_EQ(count(trace, who + ":destroy"), 1) << who;
    EXPECT_TRUE(before(trace, who + ":disable", who + ":destroy")) << who;
  }
}

// Destroys its target in the frame step of frame `when`.
class Destroyer : public engine::Behaviour {
public:
  Destroyer(GameObject* target, std::uint64_t when) : m_target(target), m_when(when) {}

protected:
  void onFrame() override {
    if (scene().clock().frameCount() == m_when) m_target->destroy();
  }

private:
  GameObject* m_target;
  std::uint64_t m_when;
};

TEST_F(LifecycleTest, ObjectDestroyedDuringAFrameFinishesThatFrameAndNoMore) {
  GameObject& victim = scene.createObject("Victim");
  // The Killer's behaviour is added before the victim's recorder, so it acts first in frame 2 and
  // the victim's frame call follows its own destruction request.
  scene.createObject("Killer").addComponent<Destroyer>(&victim, 2);
  record(victim, "victim");
  frames(1, 0.02f);
  trace.clear();
  // Runs frames 2, 3 and 4. The trace holds the calls of frame 2 alone, so the last two frames
  // gave the victim nothing.
  frames(3, 0.02f);
  EXPECT_EQ(trace, (Trace{"victim:physics", "victim:frame", "victim:disable", "victim:destroy"}));
  EXPECT_EQ(scene.objectCount(), 1u);
}

// Destroys another object from its own onDestroy.
class TakesAlong : public engine::Behaviour {
public:
  explicit TakesAlong(GameObject* other) : m_other(other) {}

protected:
  // Runs while the scene is already carrying out destructions at the end of the frame, so this
  // request has to be picked up in that same round.
  void onDestroy() override { m_other->destroy(); }

private:
  GameObject* m_other;
};

TEST_F(LifecycleTest, ObjectDestroyedFromOnDestroyGoesInTheSameFrame) {
  GameObject& other = scene.createObject("Other");
  record(other, "other");
  GameObject& first = scene.createObject("First");
  first.addComponent<TakesAlong>(&other);
  frames(1);
  trace.clear();
  first.destroy();
  frames(1);
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_EQ(count(trace, "other:destroy"), 1);
}

struct OverlapCase {
  const char* name;
  bool childFirst;
  friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class OverlappingDestroyTest : public LifecycleTest, public ::testing::WithParamInterface<OverlapCase> {};

// An object destroyed in the same frame as one of its ancestors goes once, with the ancestor.
TEST_P(OverlappingDestroyTest, EachObjectGoesOnceAndItsSlotIsReusedOnce) {
  GameObject& parent = scene.createObject("Parent");
  GameObject& child = scene.createObject("Child", &parent);
  GameObject& grandchild = scene.createObject("Grandchild", &child);
  record(parent, "parent");
  record(child, "child");
  record(grandchild, "grandchild");
  frames(1);
  trace.clear();
  // Both orders must end the same: the descendants may already be marked when the ancestor is
  // destroyed, or be marked again after it.
  if (GetParam().childFirst) {
    grandchild.destroy();
    child.destroy();
    parent.destroy();
  } else {
    parent.destroy();
    child.destroy();
    grandchild.destroy();
  }
  frames(1);
  EXPECT_EQ(scene.objectCount(), 0u);
  for (const std::string who : {"parent", "child", "grandchild"}) {
    EXPECT_EQ(count(trace, who + ":disable"), 1) << who;
    EXPECT_EQ(count(trace, who + ":destroy"), 1) << who;
  }

  // Every freed slot is handed out once: new objects are distinct and all resolve.
  std::vector<engine::ObjectHandle> fresh;
  // Six new objects are more than the three that went. If a slot had been freed twice, two of them
  // would share it and one handle would read the wrong name.
  for (int i = 0; i < 6; ++i) fresh.push_back(scene.createObject("New" + std::to_string(i)).handle());
  EXPECT_EQ(scene.objectCount(), 6u);
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    ASSERT_TRUE(fresh[i]);
    EXPECT_EQ(fresh[i]->name(), "New" + std::to_string(i));
  }
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, OverlappingDestroyTest,
                         ::testing::Values(OverlapCase{"DescendantsFirst", true}, OverlapCase{"AncestorFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DelayedCase {
  const char* name;
  float timeScale;
  float frameSeconds;
  float delaySeconds;
  int expectedFrame;  // the frame at whose end the object goes
  friend void PrintTo(const DelayedCase& c, std::ostream* os) { *os << c.name; }
};

class DelayedDestroyTest : public LifecycleTest, public ::testing::WithParamInterface<DelayedCase> {};

TEST_P(DelayedDestroyTest, GoesWhenTheDelayHasPassedInGameTime) {
  const DelayedCase& c = GetParam();
  // The delay counts scaled time: at scale 0.5, a frame of 0.02 s passes only 0.01 s of game time.
  scene.clock().setTimeScale(c.timeScale);
  GameObject& object = scene.createObject("Temporary");
  const engine::ObjectHandle handle = object.handle();
  object.destroy(c.delaySeconds);
  // With a delay the object is not marked yet; that happens when the time is up.
  EXPECT_FALSE(object.isDestroyed());
  frames(c.expectedFrame - 1, c.frameSeconds);
  EXPECT_TRUE(handle) << "gone early";
  frames(1, c.frameSeconds);
  EXPECT_FALSE(handle);
}

// The frame is the delay divided by the scaled frame time, rounded up: 0.5 / (1/60) = 30, 2.0 /
// 0.02 = 100, 1.0 / 0.01 = 100. In MidFrame, game time is 0.2 after two frames and 0.3 after
// three, so 0.25 is passed in the third.
INSTANTIATE_TEST_SUITE_P(Lifecycle, DelayedDestroyTest,
                         ::testing::Values(DelayedCase{"HalfSecondAt60fps", 1.0f, 1.0f / 60.0f, 0.5f, 30},
                                           DelayedCase{"TwoSecondsAt50fps", 1.0f, 0.02f, 2.0f, 100},
                                           DelayedCase{"SlowMotion", 0.5f, 0.02f, 1.0f, 100},
                                           DelayedCase{"MidFrame", 1.0f, 0.1f, 0.25f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, DelayedDestroyIsHeldWhileTimeStands) {
  scene.clock().setTimeScale(0.0f);
  GameObject& object = scene.createObject("Temporary");
  object.destroy(0.1f);
  // At scale 0 even 300 frames add no game time, so the whole 0.1 s is still to run when the scale
  // goes back to 1.
  frames(300);
  EXPECT_EQ(scene.objectCount(), 1u);
  scene.clock().setTimeScale(1.0f);
  frames(6);
  EXPECT_EQ(scene.objectCount(), 0u);
}

}  // namespace

namespace {

// Tries to clear its scene from inside a frame.
class Clearer : public engine::Behaviour {
protected:
  // Clearing here would delete the behaviour whose method is running, along with objects the frame
  // has yet to step.
  void onFrame() override { scene().clearForLoad(); }
};

}  // namespace

TEST_F(LifecycleTest, ClearingTheSceneDuringAFrameIsRefusedAndTheFrameGoesOn) {
  scene.createObject("Clearer").addComponent<Clearer>();
  scene.createObject("Bystander");
  frames(1);
  // Both objects survive the refused call, and the refusal leaves exactly one error line in the
  // log.
  EXPECT_EQ(scene.objectCount(), 2u);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors().front().find("refused during a frame"), std::string::npos);
  scene.clearForLoad();
  EXPECT_EQ(scene.objectCount(), 0u) << "between frames the same call clears the scene";
}
