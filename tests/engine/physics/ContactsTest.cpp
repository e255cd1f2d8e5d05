/*
 * Steps small physics scenes and checks which enter, stay and exit calls reach behaviours, and
 * when. Where calls matter, a Recorder appends a line for each to the fixture's shared `trace`,
 * which folded() and only() reduce to what an assertion compares. Tests with several phases clear
 * the trace in between, so later checks see just the calls that followed. The others judge by
 * where bodies come to rest whether a pair was held apart or let through.
 */
#include <glm/geometric.hpp>

#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// Writes "<object>:<event>:<other>" lines, and keeps the last collision's impact figures.
class Recorder : public Behaviour {
public:
  explicit Recorder(std::vector<std::string>& trace) : m_trace(trace) {}
  // A copy writes to the same trace but starts with fresh impact figures, since members left out
  // of this list take their defaults.
  Recorder(const Recorder& other) : Behaviour(other), m_trace(other.m_trace) {}

  float impactSpeed = 0;
  glm::vec3 lastNormal{0};
  std::size_t lastContacts = 0;

protected:
  void onCollisionEnter(const Collision& c) override {
    // Zero stands for "none taken yet": the first non-zero impact speed is kept, while the normal
    // and contact count follow later enters.
    if (impactSpeed == 0) impactSpeed = glm::length(c.relativeVelocity);
    lastContacts = c.contacts.size();
    if (!c.contacts.empty()) lastNormal = c.contacts.front().normal;
    note("enter", c.gameObject());
  }
  void onCollisionStay(const Collision& c) override { note("stay", c.gameObject()); }
  void onCollisionExit(const Collision& c) override { note("exit", c.gameObject()); }
  void onTriggerEnter(Collider& other) override { note("tenter", other.gameObject()); }
  void onTriggerStay(Collider& other) override { note("tstay", other.gameObject()); }
  void onTriggerExit(Collider& other) override { note("texit", other.gameObject()); }

private:
  void note(const char* what, const GameObject& other) {
    // The hearer's name comes first, so a prefix such as "gate:" selects what one side was told.
    m_trace.push_back(gameObject().name() + ":" + what + ":" + other.name());
  }
  std::vector<std::string>& m_trace;
};

// The trace with runs of equal lines folded into "line x N".
std::vector<std::string> folded(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // `i` jumps to the end of each run. `j` passes at least lines[i] itself, so the loop moves on:
  // {"a", "a", "b"} gives {"a x2", "b"}.
  for (std::size_t i = 0; i < lines.size();) {
    std::size_t j = i;
    while (j < lines.size() && lines[j] == lines[i]) ++j;
    out.push_back(j - i > 1 ? lines[i] + " x" + std::to_string(j - i) : lines[i]);
    i = j;
  }
  return out;
}

// Keeps the lines that start with `prefix`, in order. rfind with position 0 can match only at the
// start, so a name later in the line does not count.
std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

TEST_F(PhysicsTest, TriggerPassedThroughGivesEnterStaysExitInOrder) {
  GameObject& gate = box("gate", {0, 0, 0}, {4, 4, 1});
  gate.getComponent<BoxCollider>()->setTrigger(true);
  gate.addComponent<Recorder>(trace);
  GameObject& drone = ball("drone", {0, 0, -3}, 0.25f);
  drone.addComponent<Recorder>(trace);
  Rigidbody& body = *drone.getComponent<Rigidbody>();
  body.useGravity = false;
  body.setVelocity({0, 0, 5});  // 0.1 m per step: overlaps from z = −0.75 to 0.75
  steps(60);

  const auto gateSide = folded(only(trace, "gate:"));
  ASSERT_EQ(gateSide.size(), 3u) << ::testing::PrintToString(trace);
  EXPECT_EQ(gateSide[0], "gate:tenter:drone");
  EXPECT_EQ(gateSide[1].rfind("gate:tstay:drone x", 0), 0u);
  EXPECT_EQ(gateSide[2], "gate:texit:drone");
  // Neither name holds an 'x', so the first one is the count's.
  const int stays = std::stoi(gateSide[1].substr(gateSide[1].find('x') + 1));
  // The 1.5 m of overlap at 0.1 m a step lasts about 15 steps; the first gives the enter, leaving
  // some 14 stays.
  EXPECT_NEAR(stays, 14, 2);
  EXPECT_EQ(folded(only(trace, "drone:")).size(), 3u);
  EXPECT_NEAR(body.velocity().z, 5.0f, 1e-4f);  // a trigger never pushes
}

TEST_F(PhysicsTest, CollisionReportsImpactSpeedAndNormal) {
  GameObject& floor = ground();
  floor.addComponent<Recorder>(trace);
  GameObject& ballObject = ball("ball", {0, 0.6f, 0}, 0.5f);
  Recorder& rec = ballObject.addComponent<Recorder>(trace);
  ballObject.getComponent<Rigidbody>()->setVelocity({0, -4, 0});
  steps(10);
  ASSERT_EQ(only(trace, "ground:enter:ball").size(), 1u);
  EXPECT_EQ(only(trace, "ball:enter:ground").size(), 1u);
  // The speed it went into the impact with: 4 m/s plus what gravity added over the 0.1 m gap.
  EXPECT_GT(rec.impactSpeed, 4.0f);
  // At 0.08 m a step the 0.1 m gap closes within two steps. Three steps of gravity, about 0.59
  // m/s, leave a margin.
  EXPECT_LT(rec.impactSpeed, 4.0f + 9.81f * 3 * kStep);
  EXPECT_GT(rec.lastContacts, 0u);
  EXPECT_NEAR(rec.lastNormal.y, 1.0f, 1e-3f);  // pointing away from the ground, towards the ball
  EXPECT_FALSE(only(trace, "ball:stay:ground").empty());
}

TEST_F(PhysicsTest, SolidToTriggerAndBackLetsOneSinkAndHoldsTheNext) {
  GameObject& floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
  BoxCollider& collider = *floor.getComponent<BoxCollider>();
  // The floor's top is at y = 0, so a unit box rests with its centre at 0.5.
  GameObject& first = box("first", {0, 0.5f, 0}, {1, 1, 1}, true);
  steps(20);
  EXPECT_NEAR(first.transform().position().y, 0.5f, 0.05f);

  collider.setTrigger(true);
  // One second of free fall is about 4.9 m, well past the limit of −2.
  steps(50);
  EXPECT_LT(first.transform().position().y, -2.0f);

  collider.setTrigger(false);
  // The first box is by now wholly below the floor's underside at −1, so turning the floor solid
  // cannot catch it.
  GameObject& second = box("second", {3, 1, 0}, {1, 1, 1}, true);
  steps(50);
  EXPECT_NEAR(second.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, DisabledColliderEndsItsContactsAtOnce) {
  GameObject& zone = box("zone", {0, 0, 0}, {4, 4, 4});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  zone.addComponent<Recorder>(trace);
  GameObject& visitor = ball("visitor", {0, 0, 0}, 0.5f);
  // Without gravity the visitor stays inside the zone, so only the switch below can end the pair.
  visitor.getComponent<Rigidbody>()->useGravity = false;
  steps(3);
  ASSERT_EQ(folded(trace), (std::vector<std::string>{"zone:tenter:visitor", "zone:tstay:visitor x2"}));
  trace.clear();
  visitor.getComponent<SphereCollider>()->setEnabled(false);
  // No step has run since the collider was disabled: the exit comes from within setEnabled().
  EXPECT_EQ(trace, (std::vector<std::string>{"zone:texit:visitor"}));
  steps(3);
  EXPECT_EQ(trace.size(), 1u);
  // Enabled again it enters anew.
  visitor.getComponent<SphereCollider>()->setEnabled(true);
  steps(1);
  EXPECT_EQ(trace.back(), "zone:tenter:visitor");
}

// A gate that switches itself off when something enters it, like a race checkpoint.
class SwitchOffOnEnter : public Behaviour {
protected:
  void onTriggerEnter(Collider&) override { gameObject().setActive(false); }
};

TEST_F(PhysicsTest, ATriggerSwitchedOffByItsOwnEnterEndsEveryPairInThatStep) {
  GameObject& gate = box("gate", {0, 0, 0}, {4, 4, 4});
  gate.getComponent<BoxCollider>()->setTrigger(true);
  gate.addComponent<SwitchOffOnEnter>();
  // Two bodies enter in the same step: the first enter ends the pair of the second while its
  // own enter is still due, and the exits reach a collider that has left the world.
  GameObject& first = ball("first", {0, 0, 0}, 0.5f);
  GameObject& second = ball("second", {0.5f, 0, 0}, 0.5f);
  first.addComponent<Recorder>(trace);
  second.addComponent<Recorder>(trace);
  first.getComponent<Rigidbody>()->useGravity = false;
  second.getComponent<Rigidbody>()->useGravity = false;
  steps(3);
  EXPECT_FALSE(gate.activeSelf());
  // Which ball is served first is left open, hence the sums. The balls overlap each other too, but
  // those solid contacts are noted as "enter", which these prefixes leave out.
  EXPECT_EQ(only(trace, "first:tenter").size() + only(trace, "second:tenter").size(), 1u);
  // Both balls hear an exit, including the one whose enter was dropped, so a behaviour must cope
  // with an exit that had no enter before it.
  EXPECT_EQ(only(trace, "first:texit").size() + only(trace, "second:texit").size(), 2u);
}

TEST_F(PhysicsTest, DestroyedColliderNeverReachesABehaviourAgain) {
  GameObject& zone = box("zone", {0, 0, 0}, {4, 4, 4});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  zone.addComponent<Recorder>(trace);
  GameObject& floor = ground();
  floor.transform().setPosition({0, -3, 0});
  floor.addComponent<Recorder>(trace);
  // The zone reaches down to y = −2, so the ball is half inside it while touching the ground
  // below.
  GameObject& doomed = ball("doomed", {0, -2, 0}, 0.5f);
  doomed.addComponent<Recorder>(trace);
  steps(5);
  // Both pairs must exist before the destroy, or the exits checked below would prove nothing.
  ASSERT_FALSE(only(trace, "zone:tstay:doomed").empty());
  ASSERT_FALSE(only(trace, "ground:stay:doomed").empty());
  trace.clear();
  doomed.destroy();
  steps(1);  // the destroy is carried out at the end of this frame
  const auto ended = trace;
  // The destroyed object's own recorder hears nothing more, while each partner gets exactly one
  // exit.
  EXPECT_EQ(only(ended, "doomed:").size(), 0u);
  EXPECT_EQ(only(ended, "zone:texit:doomed").size(), 1u);
  EXPECT_EQ(only(ended, "ground:exit:doomed").size(), 1u);
  trace.clear();
  steps(5);
  EXPECT_TRUE(trace.empty()) << ::testing::PrintToString(trace);
}

TEST_F(PhysicsTest, EventsReachTheBodysObjectFromChildColliders) {
  GameObject& parent = scene.createObject("craft");
  parent.transform().setPosition({0, 0.4f, 0});
  parent.addComponent<Rigidbody>();
  parent.addComponent<Recorder>(trace);
  // The collider sits on the child and the Rigidbody on the parent, so the craft can hear of the
  // contact only through its body.
  GameObject& skid = scene.createObject("skid", &parent);
  skid.addComponent<BoxCollider>().setSize({1, 0.2f, 1});
  skid.addComponent<Recorder>(trace);
  ground();
  steps(20);
  EXPECT_FALSE(only(trace, "craft:enter:ground").empty());
  EXPECT_FALSE(only(trace, "skid:enter:ground").empty());
}

TEST_F(PhysicsTest, LayerMatrixKeepsLayersApart) {
  // Set as (8, 9) and read back as (9, 8): the order of the two layers must not matter.
  world().setLayersCollide(8, 9, false);
  EXPECT_FALSE(world().layersCollide(9, 8));
  GameObject& floor = ground();
  floor.setLayer(8);
  GameObject& ghost = box("ghost", {0, 0.5f, 0}, {1, 1, 1}, true);
  // The layers are set before the first step, so no contact can form under the default ones.
  ghost.setLayer(9);
  GameObject& solid = box("solid", {3, 0.5f, 0}, {1, 1, 1}, true);
  steps(30);
  EXPECT_LT(ghost.transform().position().y, -0.5f);
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, IgnoredCollidersPassThroughEachOther) {
  ground();
  GameObject& launcher = box("launcher", {0, 2, 0}, {3, 0.5f, 1}, true);
  launcher.getComponent<Rigidbody>()->setKinematic(true);
  GameObject& shell = ball("shell", {-1, 3, 0}, 0.2f);
  GameObject& other = ball("other", {1, 3, 0}, 0.2f);
  // The exemption holds for this pair of colliders only; `other` still lands on the launcher.
  world().ignoreCollision(*shell.getComponent<Collider>(), *launcher.getComponent<Collider>());
  steps(60);
  EXPECT_NEAR(shell.transform().position().y, 0.2f, 0.05f);  // fell through onto the ground
  // The launcher's top is at 2 + 0.25 = 2.25, and the ball's radius adds 0.2.
  EXPECT_NEAR(other.transform().position().y, 2.45f, 0.05f);  // lies on the launcher
}

}  // namespace

namespace {

class ExitCounter : public Behaviour {
public:
  int exits = 0;

protected:
  void onCollisionExit(const Collision&) override { ++exits; }
};

// Pairs at rest are not collected again: their stays go on with the contacts they had, and a
// pair whose side wakes and moves off ends, also for a behaviour that hears only exits.
TEST_F(PhysicsTest, PairsAtRestKeepTouchingUntilASideWakesAndLeaves) {
  ground();
  GameObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, true);
  crate.addComponent<Recorder>(trace);
  GameObject& quiet = box("quiet", {3, 0.5f, 0}, {1, 1, 1}, true);
  const ExitCounter& exits = quiet.addComponent<ExitCounter>();
  // Four seconds let both boxes settle and fall asleep; the asserts stop the test if they have
  // not.
  steps(200);
  ASSERT_TRUE(crate.getComponent<Rigidbody>()->isSleeping());
  ASSERT_TRUE(quiet.getComponent<Rigidbody>()->isSleeping());
  trace.clear();
  steps(10);
  EXPECT_EQ(folded(trace), (std::vector<std::string>{"crate:stay:ground x10"}));
  EXPECT_EQ(exits.exits, 0);

  crate.transform().setPosition({0, 5, 0});  // a move by code wakes a body
  quiet.transform().setPosition({3, 5, 0});
  trace.clear();
  // The first step ends the pairs. The second shows that no exit is repeated, and the boxes are
  // still far above the ground.
  steps(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"crate:exit:ground"}));
  EXPECT_EQ(exits.exits, 1);
}

}  // namespace
