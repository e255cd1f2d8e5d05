#include "tests/race/RaceFixture.h"

#include <stdexcept>

#include "engine/ui/UiClasses.h"
#include "race/Classes.h"

namespace race_test {

const engine::BehaviourRegistry& registry() {
  static const engine::BehaviourRegistry r = [] {
    engine::BehaviourRegistry made;
    drone_test::registerDroneSceneClasses(made);
    engine::registerUiClasses(made);
    race::registerClasses(made);
    return made;
  }();
  return r;
}

engine::GameObject& RaceScene::object(const std::string& name) {
  const auto all = scene->findAllNamed(name);
  // Thrown, so the test stops with the name instead of reading a missing object.
  if (all.empty()) throw std::runtime_error("no object named " + name);
  return *all.front();
}

}  // namespace race_test
