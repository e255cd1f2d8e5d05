/*
 * Checks how named messages travel through a scene tree: which objects each scope reaches, in what
 * order, how arguments convert and what is logged when nothing takes a message. Small test
 * behaviours register their operations by name and append a line to a shared trace when called, so
 * comparing the trace with an expected list checks both the set of receivers and their order. The
 * trace is handed to the scene as a service and has to be provided before messages are sent. Many
 * cases send twice, because a repeated message may follow a remembered route that has to give the
 * same result as a fresh search. The last part lets a receiver alter the tree while a message is
 * still being delivered.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"
#include "foundation/SceneMessages.h"

namespace {

using engine::GameObject;
using engine::MessageArg;
using engine::ObjectHandle;
using engine::Sequence;
using foundation::Receiver;
using foundation::Scope;
using foundation::send;
using foundation::sendTo;

// Lines that receivers append to (provided as a scene service).
using Trace = std::vector<std::string>;

// Base of the tracing behaviours. It finds the trace through its scene, so the same classes work
// in the fixture's scene and in the separate worlds further down.
class Recorded : public engine::Behaviour {
protected:
  void note(const std::string& line) {
    // Without a provided trace the line is dropped, and the operation still counts as called.
    if (Trace* t = scene().service<Trace>()) t->push_back(line);
  }
  // Writes "what@object", the form the expected lists use, such as "Recorder@Root".
  void noteHere(const char* what) { note(std::string(what) + "@" + gameObject().name()); }
};

class Recorder : public Recorded {
public:
  static void describe(engine::ClassBuilder<Recorder>& c) { c.op("Ping", &Recorder::Ping); }
  void Ping() { noteHere("Recorder"); }
};

// A second class with the same operation name, so one object can hold two receivers that the trace
// tells apart.
class Recorder2 : public Recorded {
public:
  static void describe(engine::ClassBuilder<Recorder2>& c) { c.op("Ping", &Recorder2::Ping); }
  void Ping() { noteHere("Recorder2"); }
};

// A Ping that is not registered: messages cannot see it.
class Unregistered : public Recorded {
public:
  // There is no describe here, and the fixture never adds the class to its registry, so a line
  // from it in a trace would mean that a message reached an undeclared method.
  void Ping() { noteHere("Unregistered"); }
};

// Registered, with no operations (a collider, a rigid body...).
class BoxCollider : public engine::Behaviour {};

class Drone_controleNew : public Recorded {
public:
  // Each op call returns the builder, so operations chain. The text is the name a message must
  // match; the member pointer gives the parameter type that the argument is converted to.
  static void describe(engine::ClassBuilder<Drone_controleNew>& c) {
    c.op("ChangeActive", &Drone_controleNew::ChangeActive)
        .op("StartDrone", &Drone_controleNew::StartDrone)
        .op("Detonate", &Drone_controleNew::Detonate)
        .op("ApplyDamage", &Drone_controleNew::ApplyDamage);
  }
  bool controlsActive = true;
  bool started = false;
  float damage = 0.0f;
  void ChangeActive(bool active) {
    controlsActive = active;
    noteHere(active ? "ChangeActive(true)" : "ChangeActive(false)");
  }
  void StartDrone() {
    started = true;
    noteHere("StartDrone");
  }
  void Detonate() { noteHere("Drone.Detonate"); }
  // Adds up silently, without a trace line.
  void ApplyDamage(float amount) { damage += amount; }
};

// Shares two operation names with the drone controller but has no StartDrone or ChangeActive,
// which the tests use to show that receivers lacking an operation are passed over.
class DamageReceiver : public Recorded {
public:
  static void describe(engine::ClassBuilder<DamageReceiver>& c) {
    c.op("ApplyDamage", &DamageReceiver::ApplyDamage).op("Detonate", &DamageReceiver::Detonate);
  }
  float hitPoints = 100.0f;
  void ApplyDamage(float amount) {
    hitPoints -= amount;
    // A stream prints 10 as "10" and 2.5 as "2.5", the short forms the expected lines use;
    // std::to_string would pad them to six decimals.
    std::ostringstream line;
    line << "ApplyDamage(" << amount << ")@" << gameObject().name();
    note(line.str());
  }
  void Detonate() { noteHere("Detonate"); }
};

std::string show(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// One operation per parameter kind; each writes what it received as "kind:value".
class AllKinds : public Recorded {
public:
  static void describe(engine::ClassBuilder<AllKinds>& c) {
    c.op("TakeNone", &AllKinds::TakeNone)
        .op("TakeInt", &AllKinds::TakeInt)
        .op("TakeFloat", &AllKinds::TakeFloat)
        .op("TakeBool", &AllKinds::TakeBool)
        .op("TakeText", &AllKinds::TakeText)
        .op("TakeVector3", &AllKinds::TakeVector3)
        .op("TakeRotation", &AllKinds::TakeRotation)
        .op("TakeObject", &AllKinds::TakeObject);
  }
  void TakeNone() { note("none"); }
  void TakeInt(int v) { note("int:" + std::to_string(v)); }
  void TakeFloat(float v) { note("float:" + show(v)); }
  void TakeBool(bool v) { note(v ? "bool:true" : "bool:false"); }
  // The view borrows the sender's characters, so they are copied into the line while the call is
  // still running.
  void TakeText(std::string_view v) { note("text:" + std::string(v)); }
  void TakeVector3(const glm::vec3& v) { note("vector3:" + show(v.x) + "," + show(v.y) + "," + show(v.z)); }
  // Writes w first, so the identity rotation reads 1,0,0,0.
  void TakeRotation(glm::quat q) { note("rotation:" + show(q.w) + "," + show(q.x) + "," + show(q.y) + "," + show(q.z)); }
  // An empty handle is a valid argument and is tested before the name is read.
  void TakeObject(ObjectHandle o) { note("object:" + (o ? o->name() : std::string("none"))); }
};

// Operations that are timed sequences.
class Countdown : public Recorded {
public:
  // The operation name and the method name may differ. Here they must, since C++ does not allow an
  // ordinary method named after its class.
  static void describe(engine::ClassBuilder<Countdown>& c) {
    c.op("Countdown", &Countdown::Run).op("Blink", &Countdown::Blink).op("Announce", &Countdown::Announce);
  }
  // Texts outlive the send only when the sequence takes its own copy.
  Sequence Announce(std::string text) {
    // Suspends before the text is used. The parameter is taken by value, so the coroutine keeps
    // its own string across the wait.
    co_await engine::next_frame();
    note("said:" + text);
  }
  // "start" is written during the send itself and "end" once the scene has been stepped through
  // the given time.
  Sequence Run(float seconds) {
    note("start");
    co_await engine::wait(seconds);
    note("end");
  }
  Sequence Blink() {
    for (int i = 0; i < 3; ++i) {
      note("blink");
      // The wait also follows the third blink, so the sequence stays alive for one more frame
      // after its last line.
      co_await engine::next_frame();
    }
  }
};

// Runs `action` when pinged: the receiver that changes the world while a message goes round.
class Meddler : public Recorded {
public:
  static void describe(engine::ClassBuilder<Meddler>& c) { c.op("Ping", &Meddler::Ping); }
  // What to do to the world, set by each test. It receives the Meddler so that it can act on its
  // own object; empty means that the ping is just traced.
  std::function<void(Meddler&)> action;
  void Ping() {
    noteHere("Meddler");
    // The action is taken out of the member before it runs. An action that sends Ping back to this
    // object therefore finds nothing to run, instead of calling itself without end.
    if (action) std::exchange(action, nullptr)(*this);  // once
  }
};

// A scene with a catalog of test behaviours, a trace and a silent log. Tests build their own trees
// with make.
class SceneMessagesTest : public ::testing::Test {
protected:
  SceneMessagesTest() {
    log.setEcho(false);
    registry.add<Recorder>("Recorder");
    registry.add<Recorder2>("Recorder2");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<Drone_controleNew>("Drone_controleNew");
    registry.add<DamageReceiver>("DamageReceiver");
    registry.add<AllKinds>("AllKinds");
    registry.add<Countdown>("Countdown");
    registry.add<Meddler>("Meddler");
    // The scene gets pointers to the registry and the trace, both of which are members here and
    // outlive it.
    scene.setCatalog(&registry);
    scene.provide(&trace);
  }

  GameObject& make(const char* name, GameObject* parent = nullptr) { return scene.createObject(name, parent); }
  std::vector<std::string> errors() const { return log.errors(); }
  // Advances the scene by whole frames at 60 per second, which sequences and delayed destruction
  // need in order to progress.
  void frames(int count) {
    for (int i = 0; i < count; ++i) scene.step(1.0f / 60.0f);
  }

  engine::Log log;
  engine::BehaviourRegistry registry;
  Trace trace;
  // Declared last so that it is built after the log, registry and trace it uses, and destroyed
  // before them.
  engine::Scene scene{log, 1};
};

// Root [Recorder]
//   A [Recorder, Recorder2]
//     A1 [Recorder]
//   Off (inactive) [Recorder]
//     OffChild [Recorder]
//   B [Recorder (disabled), BoxCollider, Unregistered]
//     B1 [Recorder2]
class ScopesTest : public SceneMessagesTest {
protected:
  // The objects already exist when this body runs, as their members are initialised first; it adds
  // the behaviours. Their order on an object is the order of delivery, hence Recorder before
  // Recorder2 on A.
  ScopesTest() {
    root.addComponent<Recorder>();
    a.addComponent<Recorder>();
    a.addComponent<Recorder2>();
    a1.addComponent<Recorder>();
    off.addComponent<Recorder>();
    offChild.addComponent<Recorder>();
    // Turning Off inactive hides OffChild as well, although OffChild's own flag stays on.
    off.setActive(false);
    // A disabled behaviour still receives messages; an inactive object does not. This tree holds
    // both, so the two cannot be confused.
    b.addComponent<Recorder>().setEnabled(false);
    b.addComponent<BoxCollider>();
    b.addComponent<Unregistered>();
    b1.addComponent<Recorder2>();
  }
  // Clears the trace first and returns a copy, so each result stands for a single send.
  Trace broadcastFromRoot() {
    trace.clear();
    send(root, "Ping");
    return trace;
  }

  // Keep this order: a parent has to be declared before its children, and siblings are visited in
  // the order they were made, A, Off, then B.
  GameObject& root = make("Root");
  GameObject& a = make("A", &root);
  GameObject& a1 = make("A1", &a);
  GameObject& off = make("Off", &root);
  GameObject& offChild = make("OffChild", &off);
  GameObject& b = make("B", &root);
  GameObject& b1 = make("B1", &b);
};

TEST_F(ScopesTest, EachScopeReachesItsObjectsInOrderAndSkipsInactiveOnes) {
  // Rows share one tree and do not alter it, so they are independent of each other. An empty list
  // means that the send must reach nobody.
  const struct {
    const char* what;
    GameObject* target;
    Scope scope;
    Trace expected;
  } cases[] = {
      {"object", &root, Scope::Object, {"Recorder@Root"}},
      {"object, two receivers in the order added", &a, Scope::Object, {"Recorder@A", "Recorder2@A"}},
      {"object, disabled receiver still called", &b, Scope::Object, {"Recorder@B"}},
      {"broadcast, depth first",
       &root,
       Scope::Broadcast,
       {"Recorder@Root", "Recorder@A", "Recorder2@A", "Recorder@A1", "Recorder@B", "Recorder2@B1"}},
      {"broadcast from inside the tree", &a, Scope::Broadcast, {"Recorder@A", "Recorder2@A", "Recorder@A1"}},
      {"upwards, target first", &a1, Scope::Upwards, {"Recorder@A1", "Recorder@A", "Recorder2@A", "Recorder@Root"}},
      {"upwards from another branch", &b1, Scope::Upwards, {"Recorder2@B1", "Recorder@B", "Recorder@Root"}},
      {"broadcast to an inactive object", &off, Scope::Broadcast, {}},
      {"object scope on an inactive object", &offChild, Scope::Object, {}},
      {"upwards from under an inactive object", &offChild, Scope::Upwards, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Twice: the second send of a message may take a remembered route.
    for (int round = 0; round < 2; ++round) {
      trace.clear();
      log.clear();
      // Optional, because the rows with an empty list would otherwise log an error. The returned
      // number must match the number of trace lines.
      const int reached = send(*c.target, "Ping", {}, c.scope, Receiver::Optional);
      EXPECT_EQ(trace, c.expected) << "round " << round;
      EXPECT_EQ(reached, static_cast<int>(c.expected.size()));
      EXPECT_TRUE(errors().empty());
    }
  }
}

// The first broadcast gives the scene a chance to remember a route. Each later change to activity,
// components, parents or lifetime must show in the very next broadcast, so a stale route would
// fail here.
TEST_F(ScopesTest, BroadcastsFollowChangesToTheHierarchy) {
  const Trace all = {"Recorder@Root", "Recorder@A", "Recorder2@A", "Recorder@A1", "Recorder@B", "Recorder2@B1"};
  EXPECT_EQ(broadcastFromRoot(), all);

  off.setActive(true);
  EXPECT_EQ(broadcastFromRoot(), (Trace{"Recorder@Root", "Recorder@A", "Recorder2@A", "Recorder@A1", "Recorder@Off",
                                        "Recorder@OffChild", "Recorder@B", "Recorder2@B1"}));
  off.setActive(false);
  EXPECT_EQ(broadcastFromRoot(), all);

  // A behaviour added later comes after those already on the object, so A1 now answers as Recorder
  // and then Recorder2.
  a1.addComponent<Recorder2>();
  EXPECT_EQ(broadcastFromRoot(), (Trace{"Recorder@Root", "Recorder@A", "Recorder2@A", "Recorder@A1", "Recorder2@A1",
                                        "Recorder@B", "Recorder2@B1"}));

  // B1 takes its receiver along: it is now visited below A1 and thus before B instead of after it.
  b1.setParent(&a1);
  EXPECT_EQ(broadcastFromRoot(), (Trace{"Recorder@Root", "Recorder@A", "Recorder2@A", "Recorder@A1", "Recorder2@A1",
                                        "Recorder2@B1", "Recorder@B"}));

  a.destroy();
  // Destruction is carried out when the frame is stepped. It takes A, A1 and also B1, which was
  // moved under A1 above.
  frames(1);
  EXPECT_EQ(broadcastFromRoot(), (Trace{"Recorder@Root", "Recorder@B"}));

  // Removes one behaviour and leaves its object. B still holds a collider and an unregistered
  // class, neither of which can answer.
  scene.destroy(*b.getComponent<Recorder>());
  frames(1);
  EXPECT_EQ(broadcastFromRoot(), (Trace{"Recorder@Root"}));
}

// What counts is whether an operation was reached within the scope, not whether the name exists
// somewhere. A disabled receiver satisfies a required message; an inactive one does not.
TEST_F(ScopesTest, RequiredMessageThatReachesNoOperationLogsOneLine) {
  // Holder has no behaviours of its own and its child has one, so the same message fails for the
  // object and upwards scopes and succeeds as a broadcast.
  GameObject& holder = make("Holder");
  make("Held", &holder).addComponent<Recorder>();
  const struct {
    const char* what;
    GameObject* target;
    const char* name;
    Scope scope;
    Receiver receiver;
    int errorLines;
  } cases[] = {
      {"no class has it", &root, "Nothing", Scope::Broadcast, Receiver::Required, 1},
      {"no class has it, optional", &root, "Nothing", Scope::Broadcast, Receiver::Optional, 0},
      {"object scope, the operation only below", &holder, "Ping", Scope::Object, Receiver::Required, 1},
      {"broadcast, the operation only below", &holder, "Ping", Scope::Broadcast, Receiver::Required, 0},
      {"upwards, the operation only below", &holder, "Ping", Scope::Upwards, Receiver::Required, 1},
      {"only an inactive receiver", &off, "Ping", Scope::Broadcast, Receiver::Required, 1},
      {"only an inactive receiver, optional", &off, "Ping", Scope::Broadcast, Receiver::Optional, 0},
      {"only a disabled receiver", &b, "Ping", Scope::Object, Receiver::Required, 0},
      {"only an unregistered class has it", &b, "Unregistered", Scope::Object, Receiver::Required, 1},
      {"names are case-sensitive", &root, "ping", Scope::Broadcast, Receiver::Required, 1},
      {"upwards finds none", &a1, "Nothing", Scope::Upwards, Receiver::Required, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The second round checks that a remembered failure is reported again, once, and not swallowed
    // or doubled.
    for (int round = 0; round < 2; ++round) {
      trace.clear();
      log.clear();
      send(*c.target, std::string_view(c.name), {}, c.scope, c.receiver);
      const std::vector<std::string> lines = errors();
      // Stops the test on a wrong count, because the checks below read the first line.
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.errorLines)) << "round " << round;
      if (c.errorLines == 1) {
        // The line has to quote both the message and the target, so that a failed send can be
        // traced to its object.
        EXPECT_NE(lines[0].find(std::string("\"") + c.name + "\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("\"" + c.target->name() + "\""), std::string::npos) << lines[0];
      }
    }
  }
  // The log holds nothing but the send's own lines.
  for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Error) << line.text;
}

// Lookup by name passes over inactive objects, including those under an inactive parent, and takes
// the first active match.
TEST_F(ScopesTest, SendToFindsTheFirstActiveObjectOfThatName) {
  // Made before the other Twin and inactive, so a lookup that stopped at the first matching name
  // would reach nobody.
  GameObject& hiddenTwin = make("Twin");
  hiddenTwin.addComponent<Recorder>();
  hiddenTwin.setActive(false);
  make("Twin", &b1).addComponent<Recorder>();

  EXPECT_EQ(sendTo(scene, "Nobody", "Ping"), 0);
  EXPECT_EQ(sendTo(scene, "OffChild", "Ping"), 0);  // exists, but only inactive
  EXPECT_TRUE(trace.empty());
  // Neither a missing name nor an inactive object is an error when the message is not marked as
  // required.
  EXPECT_TRUE(log.lines().empty());

  EXPECT_EQ(sendTo(scene, "Twin", "Ping"), 1);
  EXPECT_EQ(trace, (Trace{"Recorder@Twin"}));
  trace.clear();
  EXPECT_EQ(sendTo(scene, "A", "Ping"), 3);  // a broadcast by default
  EXPECT_EQ(trace, (Trace{"Recorder@A", "Recorder2@A", "Recorder@A1"}));
  // Searches B1, B and Root without success. Marked as required, it returns 0 and logs one line.
  EXPECT_EQ(sendTo(scene, "B1", "Nothing", {}, Scope::Upwards, Receiver::Required), 0);
  EXPECT_EQ(errors().size(), 1u);
}

// ---- the cases the game depends on

TEST_F(SceneMessagesTest, ChangeActiveFalseBroadcastToTheDroneReachesItsController) {
  GameObject& drone = make("Drone");
  drone.addComponent<BoxCollider>();
  Drone_controleNew& controller = drone.addComponent<Drone_controleNew>();
  make("Frame", &drone).addComponent<BoxCollider>();
  // The propeller can receive other messages but has no ChangeActive, so it is neither called nor
  // counted, and the send returns 1.
  make("Propeller", &drone).addComponent<DamageReceiver>();

  EXPECT_EQ(send(drone, "ChangeActive", false), 1);
  EXPECT_FALSE(controller.controlsActive);
  EXPECT_EQ(trace, (Trace{"ChangeActive(false)@Drone"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SceneMessagesTest, DetonateBroadcastToADamageReceiverReachesEveryReceiverBelow) {
  GameObject& building = make("Building");
  building.addComponent<DamageReceiver>();
  GameObject& floor = make("Floor", &building);
  floor.addComponent<DamageReceiver>();
  make("Room", &floor).addComponent<DamageReceiver>();
  GameObject& yard = make("Yard", &building);
  // Yard has no operation of its own. The broadcast must still go through it to reach Crate.
  yard.addComponent<BoxCollider>();
  make("Crate", &yard).addComponent<DamageReceiver>();
  // Lies outside the building's tree and so must not appear in the trace.
  make("Elsewhere").addComponent<DamageReceiver>();

  // Building, Floor, Room and Crate make four. Each object comes before its children, and Floor's
  // whole branch comes before Yard's.
  EXPECT_EQ(send(building, "Detonate"), 4);
  EXPECT_EQ(trace, (Trace{"Detonate@Building", "Detonate@Floor", "Detonate@Room", "Detonate@Crate"}));
  trace.clear();
  EXPECT_EQ(send(floor, "Detonate"), 2);
  EXPECT_EQ(trace, (Trace{"Detonate@Floor", "Detonate@Room"}));
}

TEST_F(SceneMessagesTest, ApplyDamageSentUpwardsFromAColliderReachesTheReceiverOnItOrAbove) {
  // The receiver two levels above the collider that was hit; the game sends whole numbers.
  GameObject& zombie = make("Zombie");
  DamageReceiver& zombieHealth = zombie.addComponent<DamageReceiver>();
  // Body and Head cannot take damage themselves, so the message has to climb through both to reach
  // Zombie.
  GameObject& body = make("Body", &zombie);
  GameObject& head = make("Head", &body);
  head.addComponent<BoxCollider>();
  make("Hat", &head).addComponent<DamageReceiver>();  // below the collider: not reached

  // The whole number 10 is converted to the float parameter, leaving 90 of the 100 hit points.
  EXPECT_EQ(send(head, "ApplyDamage", 10, Scope::Upwards), 1);
  EXPECT_EQ(zombieHealth.hitPoints, 90.0f);
  EXPECT_EQ(trace, (Trace{"ApplyDamage(10)@Zombie"}));

  // The receiver on the collider's own object, and another above it: nearest first.
  trace.clear();
  GameObject& barrel = make("Barrel", &body);
  barrel.addComponent<BoxCollider>();
  barrel.addComponent<DamageReceiver>();
  // The search does not end at the first receiver: Barrel takes the damage, and then Zombie above
  // it takes the full 2.5 too.
  EXPECT_EQ(send(barrel, "ApplyDamage", 2.5f, Scope::Upwards), 2);
  EXPECT_EQ(trace, (Trace{"ApplyDamage(2.5)@Barrel", "ApplyDamage(2.5)@Zombie"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SceneMessagesTest, RequiredStartDroneToAnObjectWithoutTheDroneChangesNothing) {
  // The drone could handle the message but is not under Gate. A required message must fail there
  // rather than look elsewhere in the scene.
  GameObject& drone = make("Drone");
  Drone_controleNew& controller = drone.addComponent<Drone_controleNew>();
  GameObject& gate = make("Gate");
  gate.addComponent<BoxCollider>();
  // Gate does have a registered receiver, just not one with StartDrone, so this differs from
  // sending to an empty object.
  DamageReceiver& receiver = gate.addComponent<DamageReceiver>();

  EXPECT_EQ(send(gate, "StartDrone", {}, Scope::Broadcast, Receiver::Required), 0);
  EXPECT_FALSE(controller.started);
  EXPECT_EQ(receiver.hitPoints, 100.0f);
  EXPECT_TRUE(trace.empty());
  const std::vector<std::string> lines = errors();
  ASSERT_EQ(lines.size(), 1u);
  // Counts lines of all levels, so a warning beside the one error would fail as well.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_NE(lines[0].find("\"StartDrone\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"Gate\""), std::string::npos) << lines[0];
}

// ---- arguments

TEST_F(SceneMessagesTest, ArgumentsConvertToTheParameterKindOrAreRefusedWithOneLine) {
  constexpr int kIntMax = std::numeric_limits<int>::max();
  constexpr int kIntMin = std::numeric_limits<int>::min();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  GameObject& other = make("Other");
  GameObject& target = make("Target");
  target.addComponent<AllKinds>();

  // The order has to match both the expected columns and the numbering of ArgKind, since the
  // column index is cast to that type below.
  const char* const operations[] = {"TakeNone", "TakeInt", "TakeFloat", "TakeBool",
                                    "TakeText", "TakeVector3", "TakeRotation", "TakeObject"};
  const char* const X = nullptr;  // not called: one error line
  // Named strings, because the table stores bare pointers to their characters; a temporary would
  // be gone before the rows are read.
  const std::string intMax = "int:" + std::to_string(kIntMax);
  const std::string intMin = "int:" + std::to_string(kIntMin);
  // Numbers convert among int, float and bool; other kinds go just to their own kind, and text is
  // never parsed, so "3" is refused as an int. Float to int drops the fraction (2.9 gives 2, -2.9
  // gives -2), stops at the int limits (1e20 gives the maximum) and turns not-a-number into 0. Any
  // non-zero number is true, not-a-number included, while -0 is false. No argument gives each
  // parameter its neutral value, and an operation without parameters accepts anything.
  const struct {
    const char* what;
    MessageArg arg;
    // Per parameter kind: none, int, float, bool, text, vector3, rotation, object.
    std::array<const char*, 8> expected;
  } rows[] = {
      {"none", {}, {"none", "int:0", "float:0", "bool:false", "text:", "vector3:0,0,0", "rotation:1,0,0,0", "object:none"}},
      {"int 3", 3, {"none", "int:3", "float:3", "bool:true", X, X, X, X}},
      {"int 0", 0, {"none", "int:0", "float:0", "bool:false", X, X, X, X}},
      {"int -7", -7, {"none", "int:-7", "float:-7", "bool:true", X, X, X, X}},
      {"int 16777217", 16777217, {"none", "int:16777217", "float:1.67772e+07", "bool:true", X, X, X, X}},
      {"float 2.9", 2.9f, {"none", "int:2", "float:2.9", "bool:true", X, X, X, X}},
      {"float -2.9", -2.9f, {"none", "int:-2", "float:-2.9", "bool:true", X, X, X, X}},
      {"float 0.5", 0.5f, {"none", "int:0", "float:0.5", "bool:true", X, X, X, X}},
      {"float -0", -0.0f, {"none", "int:0", "float:-0", "bool:false", X, X, X, X}},
      {"float NaN", nan, {"none", "int:0", "float:nan", "bool:true", X, X, X, X}},
      {"float 1e20", 1e20f, {"none", intMax.c_str(), "float:1e+20", "bool:true", X, X, X, X}},
      {"float -1e20", -1e20f, {"none", intMin.c_str(), "float:-1e+20", "bool:true", X, X, X, X}},
      {"float infinity", inf, {"none", intMax.c_str(), "float:inf", "bool:true", X, X, X, X}},
      {"float -infinity", -inf, {"none", intMin.c_str(), "float:-inf", "bool:true", X, X, X, X}},
      {"float 2^31", 2147483648.0f, {"none", intMax.c_str(), "float:2.14748e+09", "bool:true", X, X, X, X}},
      {"float below 2^31", 2147483520.0f, {"none", "int:2147483520", "float:2.14748e+09", "bool:true", X, X, X, X}},
      {"float -2^31", -2147483648.0f, {"none", intMin.c_str(), "float:-2.14748e+09", "bool:true", X, X, X, X}},
      {"bool true", true, {"none", "int:1", "float:1", "bool:true", X, X, X, X}},
      {"bool false", false, {"none", "int:0", "float:0", "bool:false", X, X, X, X}},
      {"text", std::string_view("abc"), {"none", X, X, X, "text:abc", X, X, X}},
      {"text of a number", std::string_view("3"), {"none", X, X, X, "text:3", X, X, X}},
      {"vector3", glm::vec3(1, 2, 3), {"none", X, X, X, X, "vector3:1,2,3", X, X}},
      {"rotation", glm::quat(0.5f, 0.5f, 0.5f, 0.5f), {"none", X, X, X, X, X, "rotation:0.5,0.5,0.5,0.5", X}},
      {"object", ObjectHandle(&other), {"none", X, X, X, X, X, X, "object:Other"}},
      {"empty object", ObjectHandle(), {"none", X, X, X, X, X, X, "object:none"}},
  };
  // Each argument is tried against each of the eight operations, and the logs are cleared between
  // sends so that one result cannot hide another.
  for (const auto& row : rows) {
    for (std::size_t k = 0; k < 8; ++k) {
      const char* expected = row.expected[k];
      SCOPED_TRACE(std::string(row.what) + " to " + operations[k]);
      trace.clear();
      log.clear();
      // The object scope leads to exactly one receiver, so the result is 1 when the argument
      // converts and 0 when it is refused.
      const int called = send(target, std::string_view(operations[k]), row.arg, Scope::Object, Receiver::Required);
      if (expected) {
        EXPECT_EQ(called, 1);
        EXPECT_EQ(trace, Trace{expected});
        EXPECT_TRUE(log.lines().empty());
      } else {
        EXPECT_EQ(called, 0);
        EXPECT_TRUE(trace.empty());
        const std::vector<std::string> lines = errors();
        // A refusal of a required message gives one line in total, not one for the bad argument
        // and another for the lack of a receiver.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
        const auto argKind = engine::kindName(engine::kindOf(row.arg));
        const auto parameterKind = engine::kindName(static_cast<engine::ArgKind>(k));
        // The line must name the operation, both kinds, the class and the object, which together
        // locate the mismatch.
        for (const std::string& part : {std::string("\"") + operations[k] + "\"", std::string(argKind),
                                       std::string(parameterKind), std::string("AllKinds"), std::string("\"Target\"")})
          EXPECT_NE(lines[0].find(part), std::string::npos) << part << " missing from: " << lines[0];
      }
    }
  }
}

TEST_F(SceneMessagesTest, ArgumentsConvertTheSameForEveryScopeAndReceiver) {
  // Two receivers, one below the other, so broadcast and upwards each reach both.
  GameObject& top = make("Top");
  top.addComponent<AllKinds>();
  GameObject& below = make("Below", &top);
  below.addComponent<AllKinds>();
  for (Scope scope : {Scope::Broadcast, Scope::Upwards}) {
    // Each scope starts at the end of the chain from which it passes both receivers: from Top
    // going down, from Below going up.
    GameObject& from = scope == Scope::Broadcast ? top : below;
    trace.clear();
    log.clear();
    EXPECT_EQ(send(from, "TakeFloat", 4, scope), 2);
    EXPECT_EQ(send(from, "TakeInt", -3.7f, scope), 2);
    EXPECT_EQ(send(from, "TakeBool", 2, scope), 2);
    // Text does not become an int, even when it spells one. Both receivers refuse it, and refused
    // calls leave no trace line.
    EXPECT_EQ(send(from, "TakeInt", std::string_view("4"), scope), 0);
    EXPECT_EQ(trace, (Trace{"float:4", "float:4", "int:-3", "int:-3", "bool:true", "bool:true"}));
    // Refusals are logged although the send does not ask for a required receiver, and each
    // receiver reports its own.
    EXPECT_EQ(errors().size(), 2u);  // one per receiver that could not take the text
    EXPECT_EQ(log.lines().size(), 2u);
  }
}

TEST_F(SceneMessagesTest, SequenceOperationStartsAndRunsOnAfterTheSend) {
  GameObject& clock = make("Clock");
  Countdown& countdown = clock.addComponent<Countdown>();
  countdown.setEnabled(false);  // disabled behaviours receive, and their sequences run

  EXPECT_EQ(send(clock, "Countdown", 1), 1);  // an int for a float parameter, as the game sends it
  EXPECT_EQ(send(clock, "Blink"), 1);
  // The operations run inside the send until they first wait, so both lines are there before any
  // frame has passed.
  EXPECT_EQ(trace, (Trace{"start", "blink"}));  // each ran up to its first wait
  EXPECT_EQ(scene.sequences().count(), 2u);

  // Two more blinks come in the first two frames. The third frame resumes the sequence after its
  // last wait and ends it.
  frames(3);
  EXPECT_EQ(trace, (Trace{"start", "blink", "blink", "blink"}));
  // 33 frames in all, about 0.55 seconds, which is still short of the one second Countdown waits.
  frames(30);
  EXPECT_EQ(trace, (Trace{"start", "blink", "blink", "blink"}));
  // 73 frames in all, about 1.2 seconds, so the wait is over and neither sequence is left.
  frames(40);
  EXPECT_EQ(trace, (Trace{"start", "blink", "blink", "blink", "end"}));
  EXPECT_EQ(scene.sequences().count(), 0u);
  EXPECT_TRUE(log.lines().empty());

  trace.clear();
  {
    std::string words = "three laps to go";
    EXPECT_EQ(send(clock, "Announce", std::string_view(words)), 1);
    // Overwrites the text with the same number of characters. A sequence that had kept just a view
    // would announce something other than the original words.
    words.assign(words.size(), '#');  // the sender's text is gone before the sequence reads it
  }
  frames(1);
  EXPECT_EQ(trace, (Trace{"said:three laps to go"}));
}

// ---- receivers that change the world while a message goes round

// A scene of its own for each case, so that every case starts from the same tree.
struct World {
  // Same set-up as the fixture, with a log and trace of its own. The registry is borrowed, so it
  // has to outlive the world.
  explicit World(const engine::BehaviourRegistry& registry) {
    log.setEcho(false);
    scene.setCatalog(&registry);
    scene.provide(&trace);
  }
  GameObject& make(const char* name, GameObject* parent = nullptr) { return scene.createObject(name, parent); }
  // Returns a copy, so the result stays valid when the next send clears the trace.
  Trace sendAndTrace(GameObject& target, Scope scope = Scope::Broadcast) {
    trace.clear();
    send(target, "Ping", {}, scope);
    return trace;
  }

  engine::Log log;
  Trace trace;
  // Last for the same reason as in the fixture: it uses the log and the trace until it is
  // destroyed.
  engine::Scene scene{log, 1};
};

// Root [Recorder]
//   X [Meddler]
//     X1 [Recorder]
//   Y [Recorder]
//     Y1 [Recorder]
//   Z [Recorder, Recorder2]
struct MeddlingWorld : World {
  explicit MeddlingWorld(const engine::BehaviourRegistry& registry) : World(registry) {
    root.addComponent<Recorder>();
    // Kept as a pointer so that a test can set the action after the tree is complete.
    meddler = &x.addComponent<Meddler>();
    x1.addComponent<Recorder>();
    y.addComponent<Recorder>();
    y1.addComponent<Recorder>();
    z.addComponent<Recorder>();
    z.addComponent<Recorder2>();
  }
  // The base struct is built first, so its scene is ready when these initialisers call make.
  // Creation order again sets the order in which siblings are visited.
  GameObject& root = make("Root");
  GameObject& x = make("X", &root);
  GameObject& x1 = make("X1", &x);
  GameObject& y = make("Y", &root);
  GameObject& y1 = make("Y1", &y);
  GameObject& z = make("Z", &root);
  Meddler* meddler = nullptr;
};

TEST_F(SceneMessagesTest, ReceiversMayDestroyDeactivateAddAndSendDuringABroadcast) {
  // The full route of a broadcast from Root when the meddling has no effect on the message under
  // way.
  const Trace untouched = {"Recorder@Root", "Meddler@X",  "Recorder@X1", "Recorder@Y",
                           "Recorder@Y1",   "Recorder@Z", "Recorder2@Z"};
  // The list of receivers is settled when a send begins, so additions, moves and destruction show
  // up in the next one. Activity is different: it is checked during delivery, so an object
  // switched off is skipped at once. A nested send runs to its end before the outer one continues.
  const struct {
    const char* what;
    std::function<void(MeddlingWorld&, Meddler&)> action;
    Trace during;  // what the broadcast reached
    Trace after;   // what the next broadcast reaches, a frame later
  } cases[] = {
      {"destroys a later object: it goes at the end of the frame",
       [](MeddlingWorld& w, Meddler&) { w.y.destroy(); },
       untouched,
       {"Recorder@Root", "Meddler@X", "Recorder@X1", "Recorder@Z", "Recorder2@Z"}},
      {"destroys its own object",
       [](MeddlingWorld&, Meddler& m) { m.gameObject().destroy(); },
       untouched,
       {"Recorder@Root", "Recorder@Y", "Recorder@Y1", "Recorder@Z", "Recorder2@Z"}},
      {"deactivates a later object",
       [](MeddlingWorld& w, Meddler&) { w.y.setActive(false); },
       {"Recorder@Root", "Meddler@X", "Recorder@X1", "Recorder@Z", "Recorder2@Z"},
       {"Recorder@Root", "Meddler@X", "Recorder@X1", "Recorder@Z", "Recorder2@Z"}},
      {"deactivates its own object",
       [](MeddlingWorld&, Meddler& m) { m.gameObject().setActive(false); },
       {"Recorder@Root", "Meddler@X", "Recorder@Y", "Recorder@Y1", "Recorder@Z", "Recorder2@Z"},
       {"Recorder@Root", "Recorder@Y", "Recorder@Y1", "Recorder@Z", "Recorder2@Z"}},
      {"removes a later behaviour",
       [](MeddlingWorld& w, Meddler&) { w.scene.destroy(*w.z.getComponent<Recorder>()); },
       untouched,
       {"Recorder@Root", "Meddler@X", "Recorder@X1", "Recorder@Y", "Recorder@Y1", "Recorder2@Z"}},
      {"adds behaviours and objects",
       [](MeddlingWorld& w, Meddler&) {
         // Y has not been visited yet at this point, but the new behaviour and the new child still
         // have to wait for the next broadcast.
         w.y.addComponent<Recorder2>();
         w.make("Y2", &w.y).addComponent<Recorder>();
       },
       untouched,
       {"Recorder@Root", "Meddler@X", "Recorder@X1", "Recorder@Y", "Recorder2@Y", "Recorder@Y1", "Recorder@Y2",
        "Recorder@Z", "Recorder2@Z"}},
      {"moves a later object under an earlier one",
       [](MeddlingWorld& w, Meddler&) { w.z.setParent(&w.x1); },
       untouched,
       {"Recorder@Root", "Meddler@X", "Recorder@X1", "Recorder@Z", "Recorder2@Z", "Recorder@Y", "Recorder@Y1"}},
      {"sends another message",
       [](MeddlingWorld& w, Meddler&) { send(w.root, "Detonate", {}, Scope::Broadcast, Receiver::Optional); },
       untouched,
       untouched},
      {"sends the same message to another object",
       [](MeddlingWorld& w, Meddler&) { send(w.y, "Ping"); },
       {"Recorder@Root", "Meddler@X", "Recorder@Y", "Recorder@Y1", "Recorder@X1", "Recorder@Y", "Recorder@Y1",
        "Recorder@Z", "Recorder2@Z"},
       untouched},
      {"changes the tree, then sends the same message to the same object",
       [](MeddlingWorld& w, Meddler&) {
         // The inner send searches the changed tree and leaves Z out. The outer one then resumes
         // at X1 with its earlier list and skips Z because it is inactive, so X1, Y and Y1 appear
         // twice.
         w.z.setActive(false);
         send(w.root, "Ping");
       },
       {"Recorder@Root", "Meddler@X", "Recorder@Root", "Meddler@X", "Recorder@X1", "Recorder@Y", "Recorder@Y1",
        "Recorder@X1", "Recorder@Y", "Recorder@Y1"},
       {"Recorder@Root", "Meddler@X", "Recorder@X1", "Recorder@Y", "Recorder@Y1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Once with the route still to be found, once along a remembered one.
    for (bool remembered : {false, true}) {
      SCOPED_TRACE(remembered ? "remembered route" : "new route");
      // Actions destroy or move objects, so each run needs an unspoiled tree.
      MeddlingWorld fresh(registry);
      // Sent while no action is set yet: it changes nothing and gives the scene a chance to
      // remember the route.
      if (remembered) fresh.sendAndTrace(fresh.root);
      // Captures the world and the case by reference, which holds because the action runs within
      // this loop body.
      fresh.meddler->action = [&](Meddler& m) { c.action(fresh, m); };
      EXPECT_EQ(fresh.sendAndTrace(fresh.root), c.during);
      // One frame lets pending destruction finish before the second broadcast is compared.
      fresh.scene.step(1.0f / 60.0f);
      // The action has been used up by now, so the Meddler merely traces itself and the result
      // shows the changed tree alone.
      EXPECT_EQ(fresh.sendAndTrace(fresh.root), c.after);
      EXPECT_TRUE(fresh.log.lines().empty());
    }
  }
}

// Activity is checked for each behaviour and not just on entering an object: Middle's Recorder
// comes after the Meddler that switches Middle off, and is not called.
TEST_F(SceneMessagesTest, AnObjectTurnedInactiveDuringASendReceivesNoMoreOfIt) {
  // Top [Recorder]
  //   Middle [Meddler: deactivates Middle, Recorder]
  //     Bottom [Recorder]
  const struct {
    const char* what;
    const char* from;
    Scope scope;
    Trace expected;
  } cases[] = {
      {"object", "Middle", Scope::Object, {"Meddler@Middle"}},
      {"broadcast", "Middle", Scope::Broadcast, {"Meddler@Middle"}},
      {"broadcast from above", "Top", Scope::Broadcast, {"Recorder@Top", "Meddler@Middle"}},
      {"upwards", "Middle", Scope::Upwards, {"Meddler@Middle", "Recorder@Top"}},
      {"upwards from below", "Bottom", Scope::Upwards, {"Recorder@Bottom", "Meddler@Middle", "Recorder@Top"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w(registry);
    GameObject& top = w.make("Top");
    top.addComponent<Recorder>();
    GameObject& middle = w.make("Middle", &top);
    // Added before the Recorder on the same object, so the switch-off happens between the two.
    middle.addComponent<Meddler>().action = [](Meddler& m) { m.gameObject().setActive(false); };
    middle.addComponent<Recorder>();
    w.make("Bottom", &middle).addComponent<Recorder>();
    // The starting object is looked up by name because each case builds a new world; the three
    // names are distinct, so the first match is the right one.
    EXPECT_EQ(w.sendAndTrace(*w.scene.findAllNamed(c.from).front(), c.scope), c.expected);
    EXPECT_TRUE(w.log.lines().empty());
  }
}

}  // namespace
