/*
 * Looks up the viewer's model once at start, then hands the viewer touches, main camera transform
 * and frame time; a frame without input service or main camera is skipped.
 */
#include "sandbox/AppRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"

namespace sandbox {

void AppRoot::onStart() {
  viewer.model = scene().find("Corpus_Model_Spyda");
  if (!viewer.model) scene().log().warning("Error! Cannot find object!");
}

void AppRoot::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  engine::Camera* camera = engine::Camera::main(scene());
  if (!input || !camera) return;
  viewer.update(input->touches(), camera->transform(), scene().clock().deltaTime());
}

}  // namespace sandbox
