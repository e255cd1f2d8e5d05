/*
 * Finds a craft's motors, either through four handles or by searching an object tree, and changes
 * their throttles in fixed patterns. The resulting array may hold null entries, so both throttle
 * helpers test each slot before using it.
 */
#include "sandbox/Motors.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Engine.h"

namespace sandbox {
namespace {

Engine* engineOn(const engine::ObjectHandle& handle) {
  const engine::GameObject* object = handle.get();
  return object ? object->getComponent<Engine>() : nullptr;
}

void collect(const engine::GameObject& object, Motors& out) {
  // The object is examined before its children, depth first, and the first motor found for a
  // number keeps the slot; later duplicates are skipped. engNum 1 goes to index 0.
  for (Engine* motor : object.getComponents<Engine>())
    if (motor->engNum >= 1 && motor->engNum <= 4 && !out[motor->engNum - 1]) out[motor->engNum - 1] = motor;
  for (const engine::GameObject* child : object.children()) collect(*child, out);
}

// +1 IncreaseThrottle, −1 DecreaseThrottle, 0 untouched; motors 1 to 4.
constexpr int kNudges[][4] = {
    {+1, 0, -1, 0},    // PitchB
    {-1, 0, +1, 0},    // PitchF
    {0, +1, 0, -1},    // RollP
    {0, -1, 0, +1},    // RollS
    {-1, +1, -1, +1},  // YawP
    {+1, -1, +1, -1},  // YawS
};

}  // namespace

Motors motorsOf(const engine::ObjectHandle& engine1, const engine::ObjectHandle& engine2,
                const engine::ObjectHandle& engine3, const engine::ObjectHandle& engine4) {
  // The slot follows the argument position; engNum is not consulted here.
  return {engineOn(engine1), engineOn(engine2), engineOn(engine3), engineOn(engine4)};
}

Motors motorsBelow(const engine::GameObject& root) {
  // The braces set all slots to null, which collect relies on to recognise a free one.
  Motors motors{};
  collect(root, motors);
  return motors;
}

void nudge(const Motors& motors, Nudge which) {
  // The enum value is the row index, so the order of Nudge and the rows of kNudges must change
  // together.
  const int* signs = kNudges[static_cast<int>(which)];
  for (std::size_t i = 0; i < motors.size(); ++i) {
    if (!motors[i]) continue;
    if (signs[i] > 0) motors[i]->IncreaseThrottle();
    else if (signs[i] < 0) motors[i]->DecreaseThrottle();
  }
}

void stepAll(const Motors& motors, bool up) {
  for (Engine* motor : motors)
    if (motor) up ? motor->IncreaseThrottle() : motor->DecreaseThrottle();
}

engine::Rigidbody* parentBody(const engine::ObjectHandle& module) {
  const engine::GameObject* object = module.get();
  if (!object || !object->parent()) return nullptr;
  return object->parent()->getComponent<engine::Rigidbody>();
}

}  // namespace sandbox
