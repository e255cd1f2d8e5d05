/*
 * Takes a snapshot of the object's world Euler angles at start and draws those stored numbers on
 * each GUI pass.
 */
#include "sandbox/ReadOut.h"

#include "engine/core/Transform.h"
#include "sandbox/SandboxText.h"

namespace sandbox {

void ReadOut::describe(engine::ClassBuilder<ReadOut>& c) {
  c.field("eulerX", &ReadOut::eulerX).field("eulerY", &ReadOut::eulerY);
}

// Later turning of the object doesn't reach the panel, since the fields aren't refreshed
// afterwards.
void ReadOut::onStart() {
  const glm::vec3 euler = transform().eulerAngles();
  eulerX = euler.x;
  eulerY = euler.y;
}

void ReadOut::onGui(engine::GuiPanel& gui) {
  gui.label({200.0f, 10.0f, 100.0f, 20.0f}, "Euler Values");
  gui.label({200.0f, 30.0f, 100.0f, 20.0f}, "Roll X: " + number(eulerX));
  gui.label({200.0f, 50.0f, 100.0f, 20.0f}, "Yaw Y: " + number(eulerY));
}

// Uses the same rectangle as ReadOut's title, so the two overlap if shown together.
void Telemetry::onGui(engine::GuiPanel& gui) { gui.label({200.0f, 10.0f, 100.0f, 20.0f}, "Euler Values"); }

}  // namespace sandbox
