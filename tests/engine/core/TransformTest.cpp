/*
 * Checks Euler angle conversions and the scene's transform hierarchy against hand-worked poses.
 * The conversions come first; the later tests hang a scaled child under a turned, scaled parent
 * and read back world and local values after moving, turning, reparenting or aiming. The expected
 * numbers rest on x pointing right, y up and z forward, angles in degrees, and rotations applied
 * about z, then x, then y. Poses are compared through near and sameRotation because float results
 * match only within a tolerance and two quaternions can stand for one rotation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/Euler.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/CoreFixture.h"

using engine::eulerToQuat;
using engine::GameObject;
using engine::quatToEuler;

namespace {

// Default tolerance per component. Some checks pass a wider one, because they compare with values
// rounded to three decimals, such as 0.866, or because rounding adds up over several transforms.
constexpr float kEps = 1e-4f;

::testing::AssertionResult near(const glm::vec3& actual, const glm::vec3& expected, float eps = kEps) {
  // Compared per component, not by distance. A NaN makes its comparison false, so it fails the
  // check.
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(eps)))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The same rotation: q and -q turn alike.
::testing::AssertionResult sameRotation(const glm::quat& a, const glm::quat& b) {
  // |dot| is the cosine of half the angle between the two, so the limit of 1 - 1e-5 lets a
  // difference of about half a degree pass.
  const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  if (d > 1.0f - 1e-5f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ (|dot| = " << d << ")";
}

float angleGap(float a, float b) {
  // Measures the shorter way round the circle: 359.98 and 0.01 differ by 359.97, which becomes
  // 0.03. Whole turns drop out, so 0 and 360 count as equal.
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

// One known rotation: euler, in degrees, must carry the vector in onto out.
struct TurnCase {
  const char* name;
  glm::vec3 euler;
  glm::vec3 in;
  glm::vec3 out;
  friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class EulerTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(EulerTurnTest, TurnsTheAxisAsTheConventionSays) {
  const TurnCase& c = GetParam();
  EXPECT_TRUE(near(eulerToQuat(c.euler) * c.in, c.out, 1e-3f));
}

// The last two cases fix the order of the axes. For {90, 0, 90}, roll first takes right to up and
// pitch then takes up to forward; pitch first would leave right alone, and the roll would end at
// up. For {90, 90, 0}, yaw first would leave up alone, and the pitch would end at forward instead
// of right.
INSTANTIATE_TEST_SUITE_P(
    Transform, EulerTurnTest,
    ::testing::Values(TurnCase{"PitchDownTurnsForwardDown", {30, 0, 0}, {0, 0, 1}, {0, -0.5f, 0.866f}},
                      TurnCase{"YawTurnsForwardRight", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                      TurnCase{"RollTurnsRightUp", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                      // z first: right rolls onto up, which the pitch then tips forward
                      TurnCase{"RollBeforePitch", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                      // x before y: up tips forward, which the yaw then turns right
                      TurnCase{"PitchBeforeYaw", {90, 90, 0}, {0, 1, 0}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EulerReadCase {
  const char* name;
  glm::vec3 written;
  glm::vec3 read;  // as reported, each in [0, 360)
  friend void PrintTo(const EulerReadCase& c, std::ostream* os) { *os << c.name; }
};

class EulerReadBackTest : public ::testing::TestWithParam<EulerReadCase> {};

TEST_P(EulerReadBackTest, ReadsBackInRangeAndAsTheSameRotation) {
  const EulerReadCase& c = GetParam();
  const glm::quat q = eulerToQuat(c.written);
  const glm::vec3 read = quatToEuler(q);
  // angleGap cannot tell 360 from 0, so the half-open range needs its own two checks.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(read[i], 0.0f) << "axis " << i;
    EXPECT_LT(read[i], 360.0f) << "axis " << i;
    EXPECT_LT(angleGap(read[i], c.read[i]), 0.05f) << "axis " << i << " read " << read[i];
  }
  // The angles may differ from those written, so this confirms that they still describe the
  // rotation they were read from.
  EXPECT_TRUE(sameRotation(eulerToQuat(read), q));

  // The same through a transform, also under a turned parent.
  engine::Log log;
  log.setEcho(false);
  engine::Scene scene(log);
  GameObject& parent = scene.createObject("Parent");
  parent.transform().setLocalEulerAngles({10, 20, 30});
  GameObject& child = scene.createObject("Child", &parent);
  // Sets a world rotation under a turned parent, so the child's local rotation is not c.written,
  // and reading the world angles has to bring the parent's turn back in.
  child.transform().setEulerAngles(c.written);
  EXPECT_TRUE(sameRotation(child.transform().rotation(), q));
  const glm::vec3 world = child.transform().eulerAngles();
  for (int i = 0; i < 3; ++i) EXPECT_LT(angleGap(world[i], c.read[i]), 0.05f) << "world axis " << i;
  // Local angles are reported in the same normal form, not as written: {120, 10, 20} comes back as
  // {60, 190, 200}.
  parent.transform().setLocalEulerAngles(c.written);
  const glm::vec3 local = parent.transform().localEulerAngles();
  for (int i = 0; i < 3; ++i) EXPECT_LT(angleGap(local[i], c.read[i]), 0.05f) << "local axis " << i;
}

// Expected values are the written ones brought into range: 725 - 720 is 5 and -370 + 720 is 350.
// At the poles y and z turn about the same axis, so z reads 0 and y takes both: straight down
// gives y - z, 30 - 20 = 10, and straight up gives y + z, 30 + 20 = 50.
INSTANTIATE_TEST_SUITE_P(
    Transform, EulerReadBackTest,
    ::testing::Values(EulerReadCase{"Identity", {0, 0, 0}, {0, 0, 0}},
                      EulerReadCase{"AllAxes", {30, 45, 60}, {30, 45, 60}},
                      EulerReadCase{"NegativeWrap", {-30, -45, -60}, {330, 315, 300}},
                      EulerReadCase{"BeyondAFullTurn", {370, 725, -370}, {10, 5, 350}},
                      EulerReadCase{"JustBelowFullTurn", {359.5f, 359.5f, 359.5f}, {359.5f, 359.5f, 359.5f}},
                      EulerReadCase{"HalfTurns", {0, 180, 180}, {0, 180, 180}},
                      EulerReadCase{"NearThePole", {85, 40, 70}, {85, 40, 70}},
                      EulerReadCase{"WithinAFifthOfADegreeOfThePole", {89.8f, 30, 170}, {89.8f, 30, 170}},
                      // Pitch past vertical reads as the equivalent (180 - x, y + 180, z + 180).
                      EulerReadCase{"PitchPastVertical", {120, 10, 20}, {60, 190, 200}},
                      // At the poles the turn about the vertical is all in y.
                      EulerReadCase{"StraightDown", {90, 30, 0}, {90, 30, 0}},
                      EulerReadCase{"StraightDownWithRoll", {90, 30, 20}, {90, 10, 0}},
                      EulerReadCase{"StraightUpWithRoll", {270, 30, 20}, {270, 50, 0}},
                      EulerReadCase{"StraightUpNegative", {-90, 0, 45}, {270, 45, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EulerTest, WrapDegreesLandsInRange) {
  struct Case {
    float in, out;
  };
  // For -1e-8f, adding 360 in float rounds to exactly 360, which lies outside the range, so the
  // result has to come out as 0.
  for (const Case& c : {Case{0, 0}, Case{360, 0}, Case{-360, 0}, Case{720.5f, 0.5f}, Case{-90, 270}, Case{-1e-8f, 0},
                        Case{-0.0f, 0}}) {
    const float w = engine::wrapDegrees(c.in);
    EXPECT_GE(w, 0.0f) << c.in;
    EXPECT_LT(w, 360.0f) << c.in;
    EXPECT_NEAR(w, c.out, 1e-4f) << c.in;
    // -0.0f compares equal to 0 and passes the checks above, so a negative zero shows up only in
    // its sign bit.
    EXPECT_FALSE(std::signbit(w)) << c.in;
  }
}

class TransformTest : public SceneTest {
protected:
  // Parent at (10, 0, 0) turned right by 90 and scaled 2; child 1 m ahead of it, pitched down 30, scaled 3.
  TransformTest() : parent(scene.createObject("Parent")), child(scene.createObject("Child", &parent)) {
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale(glm::vec3(2));
    child.transform().setLocalPosition({0, 0, 1});
    child.transform().setLocalEulerAngles({30, 0, 0});
    child.transform().setLocalScale(glm::vec3(3));
  }
  // parent must stay declared before child: members are initialised in declaration order, and
  // child's initialiser uses parent.
  GameObject& parent;
  GameObject& child;
};

TEST_F(TransformTest, ChildWorldPoseComposesWithItsParent) {
  // The parent's quarter turn takes forward to +x, so the local (0, 0, 1), scaled by 2, adds (2,
  // 0, 0) to (10, 0, 0). The child's own scale has no part in its position.
  EXPECT_TRUE(near(child.transform().position(), {12, 0, 0}));
  EXPECT_TRUE(near(child.transform().forward(), {0.866f, -0.5f, 0}, 1e-3f));
  EXPECT_TRUE(near(child.transform().right(), {0, 0, -1}));
  // Scales multiply down the chain, 2 * 3 = 6.
  EXPECT_TRUE(near(child.transform().lossyScale(), glm::vec3(6)));
  EXPECT_TRUE(near(child.transform().eulerAngles(), {30, 90, 0}, 1e-3f));
  // Rounding in the expected 0.866 is multiplied by 6 here, to about 1.5e-4, which is more than
  // kEps and calls for the wider tolerance.
  GameObject& grandchild = scene.createObject("Grandchild", &child);
  grandchild.transform().setLocalPosition({0, 0, 1});
  // 1 m ahead of the child in its axes, scaled 6: 6 m along the child's forward.
  EXPECT_TRUE(near(grandchild.transform().position(), glm::vec3(12, 0, 0) + 6.0f * glm::vec3(0.866f, -0.5f, 0),
                   2e-3f));
}

TEST_F(TransformTest, CachedWorldPoseFollowsAncestorWritesAndNewParents) {
  GameObject& grandchild = scene.createObject("Grandchild", &child);
  const glm::vec3 before = grandchild.transform().position();  // cached now, down the whole chain
  // Snapshot of a counter that grows when an ancestor is written; the checks ask for growth and
  // not for a certain step.
  const std::uint32_t seen = grandchild.transform().changeCount();
  EXPECT_EQ(grandchild.transform().position(), before);
  EXPECT_EQ(grandchild.transform().changeCount(), seen) << "reads are not changes";

  parent.transform().setLocalPosition({20, 0, 0});
  EXPECT_GT(grandchild.transform().changeCount(), seen);
  // The grandchild moves by the parent's 10 along x unchanged, since the parent's turn and scale
  // do not act on its own position. This read also brings the cached chain up to date again.
  EXPECT_TRUE(near(grandchild.transform().position(), before + glm::vec3(10, 0, 0), 2e-3f));

  const std::uint32_t moved = grandchild.transform().changeCount();
  parent.transform().setLocalPosition({30, 0, 0});  // the chain is current again: this must reach it
  EXPECT_GT(grandchild.transform().changeCount(), moved);

  child.setParent(nullptr, false);  // keeps its local pose, loses the parent's
  EXPECT_TRUE(near(child.transform().position(), {0, 0, 1}));
  // The child's own 3, without the former parent's 2: the detachment has to reach the cached
  // values of its descendants too.
  EXPECT_TRUE(near(grandchild.transform().lossyScale(), glm::vec3(3)));
}

TEST_F(TransformTest, WorldSettersRoundTripUnderAParent) {
  child.transform().setPosition({5, 6, 7});
  EXPECT_TRUE(near(child.transform().position(), {5, 6, 7}));
  // From the parent the target lies at (-5, 6, 7). Undoing the quarter turn gives (-7, 6, -5), and
  // halving for the scale of 2 gives (-3.5, 3, -2.5).
  EXPECT_TRUE(near(child.transform().localPosition(), {-3.5f, 3, -2.5f}));
  const glm::quat world = eulerToQuat({10, 200, 45});
  child.transform().setRotation(world);
  EXPECT_TRUE(sameRotation(child.transform().rotation(), world));
}

TEST_F(TransformTest, InverseTransformPointUndoesTransformPoint) {
  // Worked by hand: (12, 0, 0) is (2, 0, 0) from the parent, which is 2 along its forward, and 1
  // after the scale is divided out. Known values are needed as well, since two functions wrong in
  // matching ways would still undo each other.
  EXPECT_TRUE(near(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1}));
  EXPECT_TRUE(near(parent.transform().transformPoint({0, 0, 1}), {12, 0, 0}));
  // Both orders are tried, through a chain with two rotations and a total scale of 6.
  for (const glm::vec3 p : {glm::vec3(0), glm::vec3(1, 2, 3), glm::vec3(-40, 0.5f, 9), glm::vec3(100, -100, 100)}) {
    EXPECT_TRUE(near(child.transform().transformPoint(child.transform().inverseTransformPoint(p)), p, 1e-3f));
    EXPECT_TRUE(near(child.transform().inverseTransformPoint(child.transform().transformPoint(p)), p, 1e-3f));
  }
}

struct ReparentCase {
  const char* name;
  // True keeps the world pose and recomputes the local one; false keeps the local pose and lets
  // the world one change.
  bool keepWorld;
  friend void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }
};

class ReparentTest : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentTest, KeepsWorldOrLocalPose) {
  GameObject& loose = scene.createObject("Loose");
  loose.transform().setLocalPosition({1, 2, 3});
  loose.transform().setLocalEulerAngles({0, 45, 0});
  loose.transform().setLocalScale(glm::vec3(4));
  const bool keepWorld = GetParam().keepWorld;

  loose.setParent(&parent, keepWorld);
  ASSERT_EQ(loose.parent(), &parent);
  // loose has left the list of roots, which leaves parent; child was never in it.
  EXPECT_EQ(scene.roots().size(), 1u);
  if (keepWorld) {
    EXPECT_TRUE(near(loose.transform().position(), {1, 2, 3}));
    EXPECT_TRUE(sameRotation(loose.transform().rotation(), eulerToQuat({0, 45, 0})));
    EXPECT_TRUE(near(loose.transform().lossyScale(), glm::vec3(4)));
    // The world scale of 4 under a parent scaled 2 needs a local scale of 2.
    EXPECT_TRUE(near(loose.transform().localScale(), glm::vec3(2)));
  } else {
    EXPECT_TRUE(near(loose.transform().localPosition(), {1, 2, 3}));
    EXPECT_TRUE(near(loose.transform().position(), parent.transform().transformPoint({1, 2, 3})));
    // The unchanged local turn of 45 is added to the parent's 90 about the same axis.
    EXPECT_TRUE(sameRotation(loose.transform().rotation(), eulerToQuat({0, 135, 0})));
    EXPECT_TRUE(near(loose.transform().lossyScale(), glm::vec3(8)));
  }

  const glm::vec3 worldBefore = loose.transform().position();
  // Detaching with the world pose kept has to work from either starting case, and puts loose back
  // among the roots.
  loose.setParent(nullptr, true);
  EXPECT_EQ(loose.parent(), nullptr);
  EXPECT_EQ(scene.roots().size(), 2u);
  EXPECT_TRUE(near(loose.transform().position(), worldBefore, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Transform, ReparentTest,
                         ::testing::Values(ReparentCase{"KeepWorld", true}, ReparentCase{"KeepLocal", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, SetParentRefusesCyclesAndOtherScenes) {
  // Both scenes write to the same log, so a refusal lands there whichever scene reports it.
  engine::Scene other(log);
  GameObject& stranger = other.createObject("Stranger");
  log.clear();
  parent.setParent(&child);
  parent.setParent(&parent);
  stranger.setParent(&parent);
  // The two cycles give the same line, which the log counts as one repeated line.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].repeats, 1u);
  // A refused call must leave the hierarchy as it was on both sides: no new parent, and no extra
  // entry among parent's children.
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
  EXPECT_EQ(stranger.parent(), nullptr);
  EXPECT_EQ(parent.children().size(), 1u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
  GameObject& loose = scene.createObject("Loose");
  parent.setActive(false);
  loose.setParent(&parent);
  EXPECT_TRUE(loose.activeSelf());
  // Being active in the hierarchy depends on the ancestors as well, while the object's own flag
  // stays as set; that is why detaching is enough to make it active again.
  EXPECT_FALSE(loose.activeInHierarchy());
  loose.setParent(nullptr);
  EXPECT_TRUE(loose.activeInHierarchy());
}

struct LookCase {
  const char* name;
  glm::vec3 target;
};

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
  const glm::vec3 from(1, 2, 3);
  for (const LookCase& c : {LookCase{"ahead", {1, 2, 10}}, LookCase{"right", {5, 2, 3}}, LookCase{"behind", {1, 2, -8}},
                            LookCase{"oblique", {4, 6, 8}}, LookCase{"straight up", {1, 10, 3}},
                            LookCase{"straight down", {1, -5, 3}}}) {
    SCOPED_TRACE(c.name);
    // Under the turned, scaled parent: the look is in world space all the same.
    child.transform().setPosition(from);
    // The position is set before this call because the direction is taken from it; moving the
    // child afterwards would leave it aimed along the old line.
    child.transform().lookAt(c.target);
    const engine::Transform& t = child.transform();
    EXPECT_TRUE(near(t.forward(), glm::normalize(c.target - from), 1e-3f));
    EXPECT_NEAR(glm::length(t.right()), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(t.right(), t.forward()), 0.0f, 1e-4f);
    // Together with the length and right-angle checks this rules out a mirrored set of axes, in
    // which the cross product would be -right.
    EXPECT_TRUE(near(glm::cross(t.up(), t.forward()), t.right(), 1e-3f)) << "left-handed axes";
    // Exact float comparison works because the vertical targets repeat the literals in from.
    // Straight up or down, the level-right and upright checks do not apply: up itself lies level
    // there, so its y is about 0.
    const bool vertical = c.target.x == from.x && c.target.z == from.z;
    if (!vertical) {
      // A level right axis means no roll, but it is just as level upside down, which the check on
      // up.y excludes.
      EXPECT_NEAR(t.right().y, 0.0f, 1e-4f) << "no roll";
      EXPECT_GT(t.up().y, 0.0f);
    }
  }
}

TEST_F(TransformTest, LookingStraightUpKeepsTheHeading) {
  child.transform().setEulerAngles({0, 70, 0});
  // Pitching up to the vertical turns the object about its own right axis, so that axis stays put
  // and still shows the heading once forward points straight up.
  const glm::vec3 rightBefore = child.transform().right();
  child.transform().lookAt(child.transform().position() + glm::vec3(0, 5, 0));
  EXPECT_TRUE(near(child.transform().forward(), {0, 1, 0}, 1e-3f));
  EXPECT_TRUE(near(child.transform().right(), rightBefore, 1e-3f));
}

TEST_F(TransformTest, LookAtItsOwnPositionChangesNothing) {
  const glm::quat before = child.transform().rotation();
  // The direction to the target has zero length and cannot be normalised. The rotation has to stay
  // as it was; one turned into NaN would fail sameRotation as well.
  child.transform().lookAt(child.transform().position());
  EXPECT_TRUE(sameRotation(child.transform().rotation(), before));
}

}  // namespace
