/*
 * Sets up and drives the scene that the drone tests share. The constructor builds the services, a
 * load fills the scene, and steps and run advance it in fixed frames. startBareDrone joins these
 * into a drone already in flight, and coast then aims it without engine, gravity or drag.
 */
#include "tests/drone/DroneFixture.h"

#include "engine/core/GameObject.h"
#include "foundation/StoreKeys.h"

namespace drone_test {

// Members initialise in the order they are declared: store, input and scene come from setup, so
// they must stay declared after it.
DroneScene::DroneScene(engine::SceneSetupOptions options, const engine::BehaviourRegistry& classes)
    : files(classes, PROPSTORM_TEST_CONTENT_DIR, log),
      setup(&classes, log, options),
      store(&setup.store()),
      input(setup.input()),
      scene(&setup.scene()) {
  log.setEcho(false);
  // A player with coins: the balance holder of the locations hands the drone its balance, and a
  // drone without coins stops the game at its not-enough-coins window.
  store->addCoins(100);
  scene->clock().setFixedStep(kStep);
}

void DroneScene::loadFile(const std::string& file) { ASSERT_TRUE(files.load(*scene, file)) << testing::PrintToString(log.errors()); }

void DroneScene::load(const nlohmann::json& document) {
  ASSERT_TRUE(files.load(*scene, document, "fixture")) << testing::PrintToString(log.errors());
}

void DroneScene::steps(int count) {
  for (int i = 0; i < count; ++i) setup.step(kStep);
}

void DroneScene::run(double seconds) {
  // The small margin absorbs rounding, so that run(0.4) takes 20 steps and not a 21st. Times
  // between steps round up.
  const double end = scene->clock().time() + seconds - 1e-6;
  while (scene->clock().time() < end) steps(1);
}

drone::Drone_controleNew& DroneScene::drone() {
  engine::GameObject* o = scene->find("Drone");
  EXPECT_NE(o, nullptr);
  return *o->getComponent<drone::Drone_controleNew>();
}

engine::Rigidbody& DroneScene::body() { return *scene->find("Drone")->getComponent<engine::Rigidbody>(); }

void DroneScene::coast(glm::vec3 position, glm::vec3 velocity) {
  drone().ChangeActive(false);
  body().useGravity = false;
  // Drag of 0.3 per second would cost about 7 percent of the speed in a quarter second, and impact
  // tests need the speed they asked for.
  body().drag = 0.0f;
  body().setAngularVelocity(glm::vec3(0.0f));
  scene->find("Drone")->transform().setPosition(position);
  scene->find("Drone")->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  body().setVelocity(velocity);
}

void startBareDrone(DroneScene& s, const nlohmann::json& extraObjects) {
  presetFlightKeys(*s.store);
  nlohmann::json objects = nlohmann::json::array({
      {{"name", "Ground"}, {"transform", {{"position", {0, -0.5, 0}}}},
       {"components", {{{"class", "BoxCollider"}, {"settings", {{"size", {400, 1, 400}}}}}}}},
      {{"name", "Check_Finish_all"}, {"children", {{{"name", "Start_1"}, {"transform", {{"position", {0, 2, 0}}}}}}}},
      {{"prefab", "fixtures/bare_drone.json"}},
  });
  for (const auto& o : extraObjects) objects.push_back(o);
  s.load(nlohmann::json{{"objects", objects}});
  s.drone().pMyScore = 100;
  // Three seconds of holding plus one step, so the drone is active on return.
  s.run(3.02);
}

}  // namespace drone_test
