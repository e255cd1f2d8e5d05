#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone_test::DroneScene;

struct BuildCase {
  int frame, motor, battery, camera, pid;
  float mass, drag, drain, speedVisota;
  const char* shownFrame;      // nullptr: no frame change
  // The set's name depends on frame and motor together: frame 3 with motor 3 shows Motors_6_1000,
  // frame 1 with motor 2 shows Motors_3_700.
  const char* shownMotorSet;   // nullptr: motor step skipped
};

TEST(DroneBuild, MassDragAndDrainFromTheStoredParts) {
  const BuildCase cases[] = {
      {2, 1, 1, 1, 0, 1.2f, 0.3f, 0.00425f, 1.0f, "Frame_4", "Motors_4_400"},
      {3, 3, 3, 2, 0, 2.05f, 0.33f, 0.003f, 1.3f, "Frame_6", "Motors_6_1000"},
      {1, 2, 2, 1, 1, 0.5f + 0.25f + 0.15f + 0.15f + 0.21f, 0.28f + 0.05f, 0.00375f, 1.2f, "Frame_3", "Motors_3_700"},
      // No frame: frame and motor masses stay 0, the prefab's drag and models stay.
      {0, 1, 1, 1, 0, 0.5f + 0.15f + 0.15f, 0.3f, 0.00425f, 1.0f, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    DroneScene s;
    namespace k = foundation;
    s.store->setInt(k::kCurrentFrameProgressPref, c.frame);
    s.store->setInt(k::kCurrentMotorProgressPref, c.motor);
    s.store->setInt(k::kCurrentBattaryProgressPref, c.battery);
    s.store->setInt(k::kCurrentFpvProgressPref, c.camera);
    s.store->setInt(k::kPidTuningPref, c.pid);
    s.store->setInt(k::kCurrentGpsProgressPref, 1);
    s.load(nlohmann::json{{"objects", {{{"prefab", "prefabs/drone.json"}}}}});
    s.steps(1);
    const auto& d = s.drone();
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << " motor " << c.motor << " battery " << c.battery);
    EXPECT_NEAR(s.body().mass(), c.mass, 1e-5f);
    EXPECT_NEAR(s.body().drag, c.drag, 1e-6f);
    EXPECT_NEAR(d.pSpeedRazryadBattary, c.drain, 1e-7f);
    EXPECT_FLOAT_EQ(d.pSpeedVisota, c.speedVisota);
    EXPECT_TRUE(d.GpsStabil);
    engine::GameObject* root = s.scene->find("Drone");
    int framesShown = 0, setsShown = 0;
    for (const auto* f : root->findChild("Frames")->children()) framesShown += f->activeSelf();
    for (const auto* m : root->findChild("Motors")->children()) setsShown += m->activeSelf();
    EXPECT_EQ(framesShown, 1);  // the prefab shows four rotors until a build says otherwise
    EXPECT_EQ(setsShown, 1);
    if (c.shownFrame) {
      EXPECT_TRUE(root->findChild(std::string("Frames/") + c.shownFrame)->activeSelf());
    }
    if (c.shownMotorSet) {
      EXPECT_TRUE(root->findChild(std::string("Motors/") + c.shownMotorSet)->activeSelf());
    }
    EXPECT_TRUE(root->findChild("Modules/Gps")->activeSelf());
  }
}

}  // namespace
