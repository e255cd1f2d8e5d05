/*
 * Checks what a drone-like probe and rays meet in the loaded world: crowns that let it through,
 * water that carries it, and trunks and walls that are solid. The probe is a box with a rigid body
 * and a trigger box on a child; a recorder on each collects the tags of what it touches. Tests
 * place the probe, step the scene so that contacts are reported, and then read the recorded tags.
 */
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/world/WorldFixture.h"

namespace {

// Records the tags of what its object touches, the way the drone's contact handlers see them.
class TagRecorder : public engine::Behaviour {
public:
  // Kept apart so that a test can tell passing through something from being stopped by it.
  // Repeated contacts add repeated tags.
  std::vector<std::string> triggers, collisions;

protected:
  void onTriggerEnter(engine::Collider& other) override { triggers.push_back(other.gameObject().tag()); }
  void onCollisionEnter(const engine::Collision& c) override { collisions.push_back(c.gameObject().tag()); }
};

bool has(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Loading is left to each test and must come before the probe is placed, as the probe's position
// is worked out from the loaded world or chosen to suit it.
class SceneryContacts : public WorldTest {
protected:
  // A small body like the drone's, with a propeller-like trigger volume on a child.
  TagRecorder& drone(glm::vec3 at, bool gravity, TagRecorder*& propeller) {
    engine::GameObject& body = scene.createObject("Probe");
    body.transform().setPosition(at);
    body.addComponent<engine::Rigidbody>().useGravity = gravity;
    body.addComponent<engine::BoxCollider>().setSize({0.3f, 0.08f, 0.3f});
    engine::GameObject& blade = scene.createObject("PROP_FL", &body);
    blade.addComponent<engine::BoxCollider>().setTrigger(true);
    propeller = &blade.addComponent<TagRecorder>();
    // Two recorders are handed out: the body's as the result and the blade's through `propeller`.
    // Both belong to the scene.
    return body.addComponent<TagRecorder>();
  }

  void run(int steps) {
    for (int i = 0; i < steps; ++i) scene.step(0.02f);
  }
};

TEST_F(SceneryContacts, TreeCrownsAreFoliageThePropellersBrushThrough) {
  load(scene);
  const engine::GameObject* crown = scene.find("Leaves");
  ASSERT_NE(crown, nullptr);
  const world::PropPlacement* tree = nullptr;
  // A tree's crown and its placement share the exact same position, so comparing with == finds the
  // tree to which this crown belongs.
  for (const auto& p : woods(scene).placements())
    if (p.kind == world::PropKind::Tree && p.position == crown->transform().position()) tree = &p;
  ASSERT_NE(tree, nullptr);
  TagRecorder* propeller = nullptr;
  // Without gravity the probe stays at 60 % of the tree's height, inside the crown, for the three
  // steps. For a 5 m tree that is 3 m above its base.
  TagRecorder& body = drone(tree->position + glm::vec3(0.0f, 0.6f * tree->size.y, 0.0f), false, propeller);
  run(3);
  EXPECT_TRUE(has(propeller->triggers, "leaves"));
  EXPECT_TRUE(body.collisions.empty()) << "the crown must not stop the drone";
}

TEST_F(SceneryContacts, LakeIsSolidWaterUnderTheDroneAndGroundElsewhere) {
  load(scene);
  const auto overLake = engine::raycast(scene, {-40.0f, 50.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
  ASSERT_TRUE(overLake);
  EXPECT_EQ(overLake->object->tag(), "waters");
  const auto overFloor = engine::raycast(scene, {10.0f, 50.0f, 10.0f}, {0.0f, -1.0f, 0.0f});
  ASSERT_TRUE(overFloor);
  EXPECT_EQ(overFloor->object->tag(), "terraines");

  // The drone's water rule starts from a solid contact with the water.
  TagRecorder* propeller = nullptr;
  TagRecorder& body = drone({-40.0f, 1.0f, 0.0f}, true, propeller);
  // 40 steps are 0.8 s. In free fall from 1 m the probe would drop about 3 m and end well below
  // the surface, so staying above 0 shows that the water carried it.
  run(40);
  EXPECT_TRUE(has(body.collisions, "waters"));
  EXPECT_GT(body.transform().position().y, 0.0f) << "the water holds the drone up until the drone makes it a trigger";
}

TEST_F(SceneryContacts, TrunksAndHousesStopRaysAtTheirSurface) {
  load(scene);
  const world::PropPlacement* tree = nullptr;
  for (const auto& p : woods(scene).placements())
    if (!tree && p.kind == world::PropKind::Tree) tree = &p;
  ASSERT_NE(tree, nullptr);
  const glm::vec3 base = tree->position + glm::vec3(0.0f, 1.0f, 0.0f);
  // Close enough that no neighbour and no hillside comes between.
  const auto hit = engine::raycast(scene, base + glm::vec3(-1.5f, 0.0f, 0.0f), {1.0f, 0.0f, 0.0f}, 1.5f,
                                   engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Tree_Derevo");
  // The trunk's radius is 6 % of the tree's width but at least 0.15 m: a 4 m wide tree gives 0.24
  // m, a 2 m one gets 0.15 m instead of 0.12 m.
  EXPECT_NEAR(hit->point.x, tree->position.x - std::max(0.06f * tree->size.x, 0.15f), 0.05f) << "at the trunk's bark";

  const engine::GameObject* house = scene.find("Build_Tower");
  ASSERT_NE(house, nullptr);
  const glm::vec3 at = house->transform().position();
  // Starts outside the tower, 6.5 m from its centre, and should meet the wall after 3.5 m, well
  // within the 10 m range.
  const auto wall = engine::raycast(scene, at + glm::vec3(0.0f, 3.0f, -6.5f), {0.0f, 0.0f, 1.0f}, 10.0f);
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->object, house);
  EXPECT_NEAR(wall->point.z, at.z - 3.0f, 0.05f) << "the tower is 6 m deep";
}

}  // namespace
