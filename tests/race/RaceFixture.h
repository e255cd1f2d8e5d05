#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/BehaviourRegistry.h"
#include "tests/drone/DroneFixture.h"

namespace race_test {

/// Every class a race scene uses: the engine's, the drone's and the races'.
const engine::BehaviourRegistry& registry();

/// A drone test scene that knows the race classes and the interface widgets too.
class RaceScene : public drone_test::DroneScene {
public:
  explicit RaceScene(std::uint64_t seed = 1) : DroneScene(seed, registry()) {}

  /// The first object with this name (active or not); throws when there is none.
  engine::GameObject& object(const std::string& name);
  template <class T>
  T& component(const std::string& name) {
    T* c = object(name).getComponent<T>();
    if (!c) throw std::runtime_error(name + " lacks the component");
    return *c;
  }
};

}  // namespace race_test
