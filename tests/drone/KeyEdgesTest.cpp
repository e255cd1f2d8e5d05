// Keys pressed or released in a frame that runs no physics step (every few frames above 50 fps)
// still reach the physics step that reads them.
#include <gtest/gtest.h>

#include "drone/Drone_controle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone_test::DroneScene;

// A 250 fps frame: shorter than the physics step, so no step runs in it.
void shortFrame(DroneScene& s) {
  s.input.update(0.004f);
  s.scene->step(0.004f);
  s.input.endFrame();
}

void tapInShortFrame(DroneScene& s, const char* key) {
  s.input.setKey(key, true);
  shortFrame(s);
  s.input.setKey(key, false);
  shortFrame(s);
}

TEST(KeyEdges, DeveloperEngineKeysActFromAFrameWithoutAPhysicsStep) {
  DroneScene s;
  drone_test::startBareDrone(s);
  ASSERT_TRUE(s.drone().pActive);
  tapInShortFrame(s, "o");
  s.steps(1);
  EXPECT_FALSE(s.drone().pActive) << "\"o\" switches the engines off";
  tapInShortFrame(s, "i");
  s.steps(1);
  EXPECT_TRUE(s.drone().pActive) << "\"i\" switches them on again";
}

TEST(KeyEdges, SimpleControllerSeesAThrottleReleaseFromAFrameWithoutAPhysicsStep) {
  DroneScene s;
  s.load({{"objects",
           {{{"name", "Simple"},
             {"components",
              {{{"class", "Rigidbody"}}, {{"class", "AudioSource"}}, {{"class", "Drone_controle"}}}}}}}});
  auto& simple = *s.scene->find("Simple")->getComponent<drone::Drone_controle>();
  const auto& sound = *s.scene->find("Simple")->getComponent<engine::AudioSource>();
  s.input.setKey("w", true);
  s.steps(2);
  EXPECT_FLOAT_EQ(simple.pRotateLopast, 45.0f);
  EXPECT_FLOAT_EQ(sound.pitch, 1.4f);
  s.input.setKey("w", false);
  shortFrame(s);
  s.steps(1);
  EXPECT_FLOAT_EQ(simple.pRotateLopast, 30.0f);
  EXPECT_FLOAT_EQ(sound.pitch, 1.0f);
}

}  // namespace
