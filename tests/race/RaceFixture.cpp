#include "tests/race/RaceFixture.h"

#include <stdexcept>

#include "apps/propstorm/GameClasses.h"
#include "engine/ui/UiButton.h"
#include "foundation/StoreKeys.h"

namespace race_test {

const engine::BehaviourRegistry& registry() {
  // Built on the first call and kept until the program ends, so scenes can hold the reference.
  static const engine::BehaviourRegistry r = [] {
    engine::BehaviourRegistry made;
    propstorm::registerGameClasses(made);
    made.add<CoinRecorder>("CoinRecorder");
    return made;
  }();
  return r;
}

void RaceScene::openLocation(int location, int enabledLevels) {
  drone_test::presetFlightKeys(*store);
  foundation::writeFirstRunValues(*store, 4);
  store->setInt(foundation::kCurrentSelectLocation, location);
  // Written after the first-run values, so the caller's count of unlocked tracks stands.
  store->setInt(foundation::kEnabledLevels, enabledLevels);
  loadFile("scenes/location_" + std::to_string(location) + ".json");
  steps(1);
}

void RaceScene::chooseTrack(int track) {
  component<engine::UiButton>("Button - Track_" + std::to_string(track)).press();
  // The screen stays covered for 3.5 s before the start gate fires; then the window slides in.
  run(4.0);
  drone().pMyScore = 100;
  // Added once per drone: choosing another track in the same scene keeps the awards recorded so
  // far.
  if (!scene->find("Drone")->getComponent<CoinRecorder>()) scene->find("Drone")->addComponent<CoinRecorder>();
}

// Needs chooseTrack first, because the recorder is added there.
const std::vector<int>& RaceScene::awards() { return scene->find("Drone")->getComponent<CoinRecorder>()->awards; }

void RaceScene::chooseMedal(int medal) {
  mission().TimeSelected(medal);
  run(3.1);
}

void RaceScene::flyThrough(const std::string& track, const std::string& name) {
  engine::GameObject& gate = *object(track).findChild(name);
  engine::GameObject& drone = *scene->find("Drone");
  body().useGravity = false;
  body().setVelocity(glm::vec3(0.0f));
  drone.transform().setPosition(gate.transform().position());
  steps(3);
}

race::Mission_01& RaceScene::mission() { return *scene->find("Drone")->getComponent<race::Mission_01>(); }

engine::GameObject& RaceScene::object(const std::string& name) {
  const auto all = scene->findAllNamed(name);
  // Thrown, so the test stops with the name instead of reading a missing object.
  if (all.empty()) throw std::runtime_error("no object named " + name);
  return *all.front();
}

}  // namespace race_test
