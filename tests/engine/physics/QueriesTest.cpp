#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/Mesh.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/scene/BehaviourRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

TEST_F(PhysicsTest, BoxesOfOneSizeAreEachWhereTheyStandAndResizingOneLeavesTheOthers) {
  // Boxes of one size share their shape: each still stands where it is, a static one and a body
  // alike, and a box resized stops sharing.
  GameObject& a = box("a", {0, 0, 0}, {1, 1, 1});
  box("b", {10, 0, 0}, {1, 1, 1});
  GameObject& c = box("c", {20, 0, 0}, {1, 1, 1}, true);
  c.getComponent<Rigidbody>()->useGravity = false;
  steps(1);
  const auto topAt = [&](float x) {
    const auto hit = raycast(scene, {x, 10, 0}, {0, -1, 0});
    return hit ? hit->point.y : -1.0f;
  };
  for (const float x : {0.0f, 10.0f, 20.0f}) EXPECT_NEAR(topAt(x), 0.5f, 1e-3f) << x;
  a.getComponent<BoxCollider>()->setSize({3, 3, 3});
  steps(1);
  EXPECT_NEAR(topAt(0.0f), 1.5f, 1e-3f);
  EXPECT_NEAR(topAt(10.0f), 0.5f, 1e-3f);
  EXPECT_NEAR(topAt(20.0f), 0.5f, 1e-3f);
}

// The boxes stand in a row along +Z with front faces at 4.5, 7.5, 10.5 and 13.5. Comparing whole
// lists of names checks both which colliders pass the filters and that hits come nearest first.
TEST_F(PhysicsTest, RaysSortHitsAndFilterLayersAndTriggers) {
  GameObject& near = box("near", {0, 0, 5}, {1, 1, 1});
  GameObject& ignored = box("ignored", {0, 0, 8}, {1, 1, 1});
  // Layer 2 is not in kDefaultRaycastLayers, so this box turns up only under a mask that includes
  // it, such as kAllLayers or 1u << 2.
  ignored.setLayer(2);
  GameObject& zone = box("zone", {0, 0, 11}, {1, 1, 1});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  GameObject& far = box("far", {0, 0, 14}, {1, 1, 1});
  far.setLayer(5);
  const glm::vec3 origin(0, 0, 0), forward(0, 0, 1);

  auto names = [](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.object->name());
    return out;
  };
  struct Case {
    std::uint32_t mask;
    QueryTriggers triggers;
    std::vector<std::string> expected;
  } cases[] = {
      {kDefaultRaycastLayers, QueryTriggers::Collide, {"near", "zone", "far"}},
      {kAllLayers, QueryTriggers::Collide, {"near", "ignored", "zone", "far"}},
      {kDefaultRaycastLayers, QueryTriggers::Ignore, {"near", "far"}},
      {1u << 5, QueryTriggers::Collide, {"far"}},
      {1u << 2, QueryTriggers::Collide, {"ignored"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(names(raycastAll(scene, origin, forward, INFINITY, c.mask, c.triggers)), c.expected) << c.mask;

  const auto hit = raycast(scene, origin, forward * 3.0f);  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near.getComponent<BoxCollider>());
  // Distance is in world units, not in multiples of the direction: the face is at 5 - 0.5 = 4.5,
  // where a direction of length 3 could wrongly give 1.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit->rigidbody, nullptr);
  // The limit of 4 ends short of the face at 4.5.
  EXPECT_FALSE(raycast(scene, origin, forward, 4.0f));
  // A zero direction cannot be normalised, so it has to give no hit.
  EXPECT_FALSE(raycast(scene, origin, glm::vec3(0)));

  // Line tests leave layer 2 out too.
  EXPECT_FALSE(linecast(scene, {0, 0, 7}, {0, 0, 9}));
  EXPECT_TRUE(linecast(scene, {0, 0, 7}, {0, 0, 9}, kAllLayers));
}

// Both children's colliders belong to the one Rigidbody on their parent. A hit must name the child
// that was struck as its object and the parent's body as its rigidbody.
TEST_F(PhysicsTest, HitsNameTheChildColliderOfABody) {
  GameObject& craft = scene.createObject("craft");
  craft.transform().setPosition({0, 5, 0});
  Rigidbody& body = craft.addComponent<Rigidbody>();
  body.useGravity = false;
  GameObject& left = scene.createObject("left", &craft);
  left.transform().setLocalPosition({-2, 0, 0});
  left.addComponent<SphereCollider>();
  GameObject& right = scene.createObject("right", &craft);
  right.transform().setLocalPosition({2, 0, 0});
  right.addComponent<BoxCollider>();
  right.setLayer(3);
  const auto hit = raycast(scene, {2, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &right);
  EXPECT_EQ(hit->rigidbody, &body);
  // The default box is 1 high, so its top is at 5.5, which is 4.5 below the start of the ray.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  // The mask is tested against the child's own layer, so removing layer 3 hides this part whatever
  // layer the parent is on.
  EXPECT_FALSE(raycast(scene, {2, 10, 0}, {0, -1, 0}, INFINITY, kDefaultRaycastLayers & ~(1u << 3)));
  EXPECT_EQ(raycast(scene, {-2, 10, 0}, {0, -1, 0})->object, &left);
}

// raycastIgnoring skips the given object and all that hangs below it. From the top down, the ray's
// path holds other (y 3), craft (2), skid (1.5), the trigger propeller (1) and the ground, whose
// surface is at 0.
TEST_F(PhysicsTest, ProbeRayPassesOverItsOwnCraft) {
  box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& craft = box("craft", {0, 2, 0}, {1, 0.2f, 1}, true);
  GameObject& skid = box("skid", {0, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
  skid.setParent(&craft, true);
  GameObject& propeller = box("propeller", {0, 1, 0}, {0.4f, 0.1f, 0.4f});
  propeller.getComponent<BoxCollider>()->setTrigger(true);
  propeller.setParent(&skid, true);
  GameObject& other = box("other", {0, 3, 0}, {1, 0.2f, 1});
  const glm::vec3 top(0, 5, 0), down(0, -1, 0);

  const auto fromAbove = raycastIgnoring(scene, craft, top, down);
  ASSERT_TRUE(fromAbove);
  EXPECT_EQ(fromAbove->object, &other);
  // Starting within the craft's own box, the ray must pass the skid and its propeller too, which
  // is two levels of children, before meeting the ground 2 below.
  const auto fromInside = raycastIgnoring(scene, craft, {0, 2, 0}, down);
  ASSERT_TRUE(fromInside);
  EXPECT_EQ(fromInside->object->name(), "ground");
  EXPECT_NEAR(fromInside->distance, 2.0f, 1e-3f);
  // Ignoring a part leaves its parent to be hit; the other rules still apply.
  EXPECT_EQ(raycastIgnoring(scene, skid, {0, 2.5f, 0}, down)->object, &craft);
  // The ground is 2 away and the limit is 1, so nothing is left to hit.
  EXPECT_EQ(raycastIgnoring(scene, craft, {0, 2, 0}, down, 1.0f), std::nullopt);
  // A start at 1.2 is just under the skid, whose bottom is at 1.25. Only the propeller lies before
  // the ground, and it is passed because triggers are ignored, not because of the ignored object.
  EXPECT_EQ(raycastIgnoring(scene, other, {0, 1.2f, 0}, down, INFINITY, kDefaultRaycastLayers,
                            QueryTriggers::Ignore)->object->name(),
            "ground");
}

TEST_F(PhysicsTest, ShapeCastsAndOverlaps) {
  GameObject& wall = box("wall", {0, 0, 10}, {4, 4, 1});
  GameObject& post = box("post", {3, 0, 0}, {1, 1, 1});
  const auto ballHit = sphereCast(scene, {0, 0, 0}, 0.5f, {0, 0, 1});
  ASSERT_TRUE(ballHit);
  EXPECT_EQ(ballHit->object, &wall);
  // The distance is how far the sphere's centre travels: the wall's face is at 9.5 and the radius
  // is 0.5, so they touch after 9.0.
  EXPECT_NEAR(ballHit->distance, 9.0f, 0.02f);
  EXPECT_NEAR(ballHit->normal.z, -1.0f, 1e-2f);
  // A capsule lying along X reaches sideways past a ray's line.
  const auto capsuleHit = capsuleCast(scene, {2.2f, 0, -5}, {3.8f, 0, -5}, 0.3f, {0, 0, 1});
  ASSERT_TRUE(capsuleHit);
  EXPECT_EQ(capsuleHit->object, &post);
  EXPECT_FALSE(sphereCast(scene, {0, 0, 0}, 0.5f, {0, 0, 1}, 5.0f));

  // The sphere reaches x = 2.6 and the post begins at 2.5, so they overlap by 0.1.
  std::vector<Collider*> around = overlapSphere(scene, {2, 0, 0}, 0.6f);
  ASSERT_EQ(around.size(), 1u);
  EXPECT_EQ(around[0], post.getComponent<BoxCollider>());
  EXPECT_TRUE(overlapSphere(scene, {2, 0, 0}, 0.6f, ~(1u << 0)).empty());
  // The wall is 4.5 from this centre and the post about 4.74 (1.5 across, 4.5 back), so a radius
  // of 6 takes in both.
  EXPECT_EQ(overlapSphere(scene, {1, 0, 5}, 6.0f).size(), 2u);
}

TEST_F(PhysicsTest, ParallelCapsuleCastsFindWhatEachWouldFindAlone) {
  // Posts along the lanes of three strips 1 m apart, a post in the gap between two strips, a
  // body, a trigger and a wall that two strips meet at the same distance (the first strip's hit
  // counts); straight and slanting paths.
  box("left_post", {-1, 0, 6}, {0.2f, 2, 0.2f});
  box("right_post", {1, 0, 4}, {0.2f, 2, 0.2f});
  box("gap_post", {0.5f, 0, 2}, {0.2f, 2, 0.2f});
  GameObject& gate = box("gate", {0, 0, 3}, {0.2f, 2, 0.2f});
  gate.getComponent<BoxCollider>()->setTrigger(true);
  GameObject& rolling = ball("rolling", {-1, 0, 9}, 0.3f);
  rolling.getComponent<Rigidbody>()->useGravity = false;
  box("wall", {0, 0, 12}, {6, 2, 0.2f});
  steps(1);
  const glm::vec3 bottom(0, -0.5f, 0), top(0, 0.5f, 0);
  const std::vector<glm::vec3> threeStrips = {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
  struct Case {
    std::vector<glm::vec3> offsets;
    glm::vec3 direction;
    float distance;
    QueryTriggers triggers;
    std::optional<std::string> expected;
  } cases[] = {
      {threeStrips, {0, 0, 1}, 20, QueryTriggers::Ignore, "right_post"},
      {threeStrips, {0, 0, 1}, 20, QueryTriggers::Collide, "gate"},
      {threeStrips, {0, 0, 1}, 3.5f, QueryTriggers::Ignore, std::nullopt},
      {{{0, 0, 0}, {-1, 0, 0}}, {0, 0, 1}, 20, QueryTriggers::Ignore, "left_post"},
      {{{-1, 0, 0}}, {0, 0, 1}, 8, QueryTriggers::Ignore, "left_post"},
      {{{-1, 0, 7}}, {0, 0, 1}, 20, QueryTriggers::Ignore, "rolling"},
      {{{0, 0, 7}, {2, 0, 7}}, {0, 0, 1}, 20, QueryTriggers::Ignore, "wall"},
      {{{-3, 0, 0}, {-2, 0, 1}}, {0.3f, 0, 1}, 20, QueryTriggers::Ignore, "wall"},
      {threeStrips, {0.6f, 0, 1}, 20, QueryTriggers::Ignore, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<RaycastHit> alone;
    for (const glm::vec3 o : c.offsets)
      if (auto hit = capsuleCast(scene, bottom + o, top + o, 0.05f, c.direction, c.distance, kDefaultRaycastLayers,
                                 c.triggers);
          hit && (!alone || hit->distance < alone->distance))
        alone = hit;
    const auto together =
        capsuleCastNearest(scene, bottom, top, 0.05f, c.offsets, c.direction, c.distance, kDefaultRaycastLayers, c.triggers);
    const std::string label = c.expected.value_or("nothing") + " along (" + std::to_string(c.direction.x) + ", " +
                              std::to_string(c.offsets.size()) + " strips)";
    ASSERT_EQ(together.has_value(), alone.has_value()) << label;
    if (c.expected) {
      ASSERT_TRUE(together) << label;
      EXPECT_EQ(together->object->name(), *c.expected) << label;
    }
    if (!together) continue;
    EXPECT_EQ(together->collider, alone->collider) << label;
    EXPECT_EQ(together->distance, alone->distance) << label;
    EXPECT_EQ(together->point, alone->point) << label;
    EXPECT_EQ(together->normal, alone->normal) << label;
  }
}

TEST_F(PhysicsTest, AnOverlapCanPassOverTerrainAndStaticMeshesButNothingElse) {
  auto quad = std::make_shared<Mesh>();
  quad->positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  quad->indices = {0, 2, 1, 0, 3, 2};
  GameObject& floor = scene.createObject("floor");
  floor.addComponent<MeshCollider>().setMesh(quad);
  auto field = std::make_shared<HeightField>();
  field->columns = field->rows = 2;
  field->size = {10, 1, 10};
  field->heights = {0, 0, 0, 0};
  GameObject& terrain = scene.createObject("terrain");
  terrain.transform().setPosition({-5, -0.2f, -5});
  terrain.addComponent<TerrainCollider>().setField(field);
  // What stays: a static box, a body, and a trigger on a body (a moving stand-alone object).
  box("post", {1, 0.5f, 0}, {1, 1, 1});
  GameObject& body = ball("body", {-1, 0.5f, 0}, 0.5f);
  body.getComponent<Rigidbody>()->useGravity = false;
  GameObject& zone = box("zone", {-1, 0.5f, 1}, {1, 1, 1});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  zone.setParent(&body);
  steps(1);

  auto names = [&](QueryStaticMeshes staticMeshes) {
    std::vector<std::string> out;
    for (Collider* c : overlapSphere(scene, {0, 0.5f, 0}, 3.0f, kAllLayers, QueryTriggers::Collide, staticMeshes))
      out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(QueryStaticMeshes::Include), (std::vector<std::string>{"body", "floor", "post", "terrain", "zone"}));
  EXPECT_EQ(names(QueryStaticMeshes::Skip), (std::vector<std::string>{"body", "post", "zone"}));
}

TEST_F(PhysicsTest, AnOverlapFindsWhatMeetsTheBallWhereverItsBoundsLie) {
  // About a ball of 4 m at the origin: shapes well inside it, across its surface, just in and
  // just out of it, in the corner of its bounds but outside it (one whose own bounds reach in),
  // and one holding its centre; a body, a trigger and a layer the query leaves out.
  box("inside", {1, 0, 0}, {1, 1, 1});
  box("rotated_inside", {0, 2, 0}, {1, 1, 1}).transform().setEulerAngles({45, 45, 0});
  ball("ball_inside", {0, 0, -2}, 0.5f, false);
  box("straddling", {4, 0, 0}, {1, 1, 1});
  box("just_inside", {0, 0, -4.2f}, {0.5f, 0.5f, 0.5f});
  box("just_outside", {0, 0, 4.3f}, {0.5f, 0.5f, 0.5f});
  box("corner", {3.2f, 3.2f, 0}, {0.5f, 0.5f, 0.5f});
  // Turned, its bounds reach 0.2 m into the ball, its nearest edge stays 0.1 m out.
  box("turned_outside", {3.4f, 3.4f, 0}, {1, 1, 1}).transform().setEulerAngles({0, 0, 45});
  box("holding", {0.5f, 0, 0}, {20, 20, 20});
  ball("rolling", {-2, 0, 0}, 0.5f).getComponent<Rigidbody>()->useGravity = false;
  box("zone", {0, -2, 0}, {1, 1, 1}).getComponent<BoxCollider>()->setTrigger(true);
  box("other_layer", {0, 2.5f, 2}, {1, 1, 1}).setLayer(5);
  steps(1);

  auto names = [&](QueryTriggers triggers) {
    std::vector<std::string> out;
    for (Collider* c : overlapSphere(scene, {0, 0, 0}, 4.0f, ~(1u << 5), triggers)) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> solid = {"ball_inside", "holding",  "inside",        "just_inside",
                                          "rolling",     "rotated_inside", "straddling"};
  EXPECT_EQ(names(QueryTriggers::Ignore), solid);
  std::vector<std::string> withZone = solid;
  withZone.push_back("zone");
  EXPECT_EQ(names(QueryTriggers::Collide), withZone);
}

TEST_F(PhysicsTest, MovedStaticColliderIsFoundWhereItWent) {
  GameObject& post = box("post", {0, 0, 5}, {1, 1, 1});
  ASSERT_TRUE(raycast(scene, {0, 0, 0}, {0, 0, 1}));
  post.transform().setPosition({10, 0, 5});
  steps(1);
  EXPECT_FALSE(raycast(scene, {0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(raycast(scene, {10, 0, 0}, {0, 0, 1}));
  // Thirty wide about x = 10, the post covers -5 to 25 and so blocks the first ray again.
  post.transform().setLocalScale({30, 1, 1});  // scale is picked up too
  steps(1);
  EXPECT_TRUE(raycast(scene, {0, 0, 0}, {0, 0, 1}));
}

// Still colliders are looked at again only when a setting or their Transform changed: every way
// of changing a setting must count.
TEST_F(PhysicsTest, ChangedSettingsOfStillCollidersAreSeen) {
  // A minimal context for reading plain values: a reported error fails the test, and object
  // references and prefabs are left unresolved because the fields used here need none.
  struct Fields : LoadContext {
    void error(const std::string&, const std::string& message) override { ADD_FAILURE() << message; }
    void referObject(const std::string&, const std::string&, ObjectHandle*) override {}
    ObjectHandle prefab(const std::string&, const std::string&) override { return {}; }
  };
  BehaviourRegistry registry;
  registerPhysicsClasses(registry);
  // Sets a field from JSON through its registered reader. The name must be a registered one, as
  // the result of the lookup is used without a check.
  const auto writeField = [&](Collider& c, const char* name, const nlohmann::json& value) {
    Fields context;
    registry.find("BoxCollider")->findField(name)->read(c, value, context, "/");
  };
  struct Case {
    const char* what;
    std::function<void(BoxCollider&)> change;
    // The expected hit distance, or empty where the ray should pass. Unchanged, the face is at
    // 4.5; a depth of 3 brings it to 5 - 1.5 = 3.5, and a centre moved by -1 to 4 - 0.5 = 3.5.
    std::optional<float> distance;
  } cases[] = {
      {"setSize", [](BoxCollider& c) { c.setSize({1, 1, 3}); }, 3.5f},
      {"setCenter", [](BoxCollider& c) { c.setCenter({0, 0, -1}); }, 3.5f},
      {"size field", [&](BoxCollider& c) { writeField(c, "size", {1, 1, 3}); }, 3.5f},
      {"isTrigger field", [&](BoxCollider& c) { writeField(c, "isTrigger", true); }, std::nullopt},
      {"setTrigger", [](BoxCollider& c) { c.setTrigger(true); }, std::nullopt},
  };
  for (const Case& c : cases) {
    GameObject& post = box(c.what, {0, 0, 5}, {1, 1, 1});
    // Steps with nothing changed let the post settle as a still collider, so only the change
    // itself can cause it to be looked at again.
    steps(2);
    c.change(*post.getComponent<BoxCollider>());
    steps(1);
    const auto hit = raycast(scene, {0, 0, 0}, {0, 0, 1}, INFINITY, kDefaultRaycastLayers, QueryTriggers::Ignore);
    // This has to stop the test on a mismatch, because *c.distance is read below whenever there is
    // a hit.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.what;
    if (hit) {
      EXPECT_NEAR(hit->distance, *c.distance, 1e-3f) << c.what;
    }
    // Otherwise this post would still stand in the way of the next case's ray.
    scene.destroy(post);
    steps(1);
  }
}

TEST_F(PhysicsTest, MeshAndTerrainCollidersCatchBodies) {
  auto quad = std::make_shared<Mesh>();
  quad->positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // The first two triangles are wound to face up, towards the rays and the ball. The bad third one
  // must not spoil them.
  quad->indices = {0, 2, 1, 0, 3, 2, 0, 1, 99};  // the last triangle points past the positions
  GameObject& floor = scene.createObject("floor");
  floor.addComponent<MeshFilter>().mesh = quad;
  floor.addComponent<MeshCollider>();  // takes the filter's mesh

  auto field = std::make_shared<HeightField>();
  field->columns = field->rows = 3;
  field->size = {10, 4, 10};
  // Three samples over 10 units are 5 apart, so the single raised one is at (5, 5). The field
  // extends from the object's position rather than around it, hence the 20 + at.x below.
  field->heights = {0, 0, 0, 0, 2, 0, 0, 0, 0};
  GameObject& hill = scene.createObject("hill");
  hill.transform().setPosition({20, 0, 0});
  hill.addComponent<TerrainCollider>().setField(field);

  const auto onMesh = raycast(scene, {1, 5, 1}, {0, -1, 0});
  ASSERT_TRUE(onMesh);
  EXPECT_EQ(onMesh->object, &floor);
  EXPECT_NEAR(onMesh->point.y, 0.0f, 1e-3f);
  // The peak, a point halfway up a grid line, and one inside a cell, where the height depends on
  // how the cell is split into triangles; collider and heightAt must split it alike.
  for (glm::vec2 at : {glm::vec2(5, 5), glm::vec2(2.5f, 5), glm::vec2(6, 7)}) {
    const auto onHill = raycast(scene, {20 + at.x, 10, at.y}, {0, -1, 0});
    ASSERT_TRUE(onHill);
    EXPECT_NEAR(onHill->point.y, field->heightAt(at.x, at.y), 1e-3f) << at.x << "," << at.y;
  }

  GameObject& ballObject = ball("ball", {0, 2, 0}, 0.5f);
  steps(100);
  EXPECT_NEAR(ballObject.transform().position().y, 0.5f, 0.05f);
}

}  // namespace

// A thin body falling fast moves several times its own height in one step; it must still stop on
// the zero-thickness surface of a terrain instead of tunnelling through it.
TEST_F(PhysicsTest, FastThinBodyStopsOnTerrainInsteadOfPassingThrough) {
  auto field = std::make_shared<HeightField>();
  field->columns = field->rows = 2;
  field->size = {40, 1, 40};
  field->heights = {0, 0, 0, 0};
  GameObject& terrain = scene.createObject("terrain");
  // Puts the middle of the 40 by 40 field under the plate.
  terrain.transform().setPosition({-20, 0, -20});
  terrain.addComponent<TerrainCollider>().setField(field);

  GameObject& plate = box("plate", {0, 30, 0}, {0.4f, 0.05f, 0.4f}, true);
  plate.getComponent<Rigidbody>()->setVelocity({0, -40, 0});  // 0.8 m a step against 5 cm of plate
  steps(100);
  // At rest the plate's centre is about 0.025 up, half its thickness. It lands after roughly 0.7 s
  // of the 2 s run, so a plate that had passed through would be far below this bound.
  EXPECT_GT(plate.transform().position().y, -0.05f);
  EXPECT_LT(plate.transform().position().y, 0.2f);
}

// A small flat box set down on terrain whose cells are far larger than the box must rest where
// it lands, wherever it lands on a cell: on a corner, an edge, the split diagonal or inside.
TEST_F(PhysicsTest, SmallBoxDroppedOnWideTerrainCellsRestsOnThem) {
  auto field = std::make_shared<HeightField>();
  field->columns = field->rows = 221;
  field->size = {1400, 120, 1400};
  field->heights.assign(std::size_t(221) * 221, 0.0f);
  field->heights.back() = 90.0f;  // a far hill, so the ground is not the field's only height
  GameObject& terrain = scene.createObject("terrain");
  terrain.addComponent<TerrainCollider>().setField(field);
  terrain.getComponent<TerrainCollider>()->setCenter({-700, 0, -700});

  const glm::vec2 spots[] = {{0, 0}, {30, 30}, {-10, -10}, {-3.2f, 1.1f}, {2.0f, -4.5f}, {-6.0f, -6.0f}};
  for (glm::vec2 at : spots) {
    GameObject& plate = box("plate", {at.x, 0.2f, at.y}, {0.3f, 0.08f, 0.3f}, true);
    plate.transform().setRotation(glm::quat(glm::radians(glm::vec3(0, 270, 0))));
    plate.getComponent<Rigidbody>()->setMass(1.2f);
    steps(100);
    const glm::vec3 p = plate.transform().position();
    EXPECT_NEAR(p.y, 0.04f, 0.01f) << at.x << "," << at.y;
    EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), at), 0.0f, 0.02f) << at.x << "," << at.y;
    EXPECT_LT(glm::length(plate.getComponent<Rigidbody>()->velocity()), 0.05f) << at.x << "," << at.y;
    scene.destroy(plate);
    steps(1);
  }
}

// A collider belongs to the nearest body above it, however far up the change that made it so.
TEST_F(PhysicsTest, ACollidersBodyFollowsItsAncestorsMovesAndTheBodysRemoval) {
  GameObject& craft = box("craft", {0, 10, 0}, {1, 0.2f, 1}, true);
  craft.getComponent<Rigidbody>()->useGravity = false;
  GameObject& arm = scene.createObject("arm");
  GameObject& tip = box("tip", {5, 0, 0}, {1, 1, 1});
  tip.setParent(&arm, true);
  GameObject& post = box("post", {-5, 0, 0}, {1, 1, 1});
  const auto bodyHitAt = [&](float x) {
    const auto hit = raycast(scene, {x, 5, 0}, {0, -1, 0});
    return hit ? hit->rigidbody : nullptr;
  };
  steps(1);
  EXPECT_EQ(bodyHitAt(5), nullptr);

  arm.setParent(&craft, true);  // the tip's parent moves, not the tip
  steps(1);
  EXPECT_EQ(bodyHitAt(5), craft.getComponent<Rigidbody>());
  EXPECT_EQ(bodyHitAt(-5), nullptr);

  craft.getComponent<Rigidbody>()->setEnabled(false);
  steps(1);
  EXPECT_EQ(bodyHitAt(5), nullptr);
  craft.getComponent<Rigidbody>()->setEnabled(true);
  steps(1);
  EXPECT_EQ(bodyHitAt(5), craft.getComponent<Rigidbody>());

  scene.destroy(*craft.getComponent<Rigidbody>());
  steps(1);
  const auto hit = raycast(scene, {5, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &tip);
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_EQ(raycast(scene, {-5, 5, 0}, {0, -1, 0})->object, &post);
}
