#include "race/camera_rendtext_manager.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace race {

namespace {
constexpr double kTurn = 5.0;  // seconds with one drone
constexpr std::array<const char*, 4> kDrones{"Drone", "Drone_Bot_3", "Drone_Bot_4", "Drone_Bot_6"};
}  // namespace

void camera_rendtext_manager::describe(engine::ClassBuilder<camera_rendtext_manager>& c) {
  c.field("objTempTarget", &camera_rendtext_manager::objTempTarget).field("pCount", &camera_rendtext_manager::pCount);
  c.op("ChangeTarget", &camera_rendtext_manager::ChangeTarget);
}

void camera_rendtext_manager::ChangeTarget() {
  // One round at a time: a request from the menu moves on now instead of doubling the pace.
  stopSequence(m_round);
  m_round = startSequence(round());
}

engine::Sequence camera_rendtext_manager::round() {
  for (;;) {
    followNext();
    co_await engine::wait(kTurn);
  }
}

void camera_rendtext_manager::followNext() {
  if (pCount < 1 || pCount > static_cast<int>(kDrones.size())) pCount = 1;
  if (engine::GameObject* drone = scene().find(kDrones[static_cast<std::size_t>(pCount - 1)])) {
    objTempTarget = drone;
    gameObject().setParent(drone, false);
  }
  pCount = pCount % static_cast<int>(kDrones.size()) + 1;
}

}  // namespace race
