/*
 * Sets the mesh renderer's enabled state once at start, so later changes to ifRevers have no
 * effect; without a renderer nothing happens.
 */
#include "drone/Start_View_Mesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace drone {

void Start_View_Mesh::describe(engine::ClassBuilder<Start_View_Mesh>& c) {
  c.field("ifRevers", &Start_View_Mesh::ifRevers);
}

void Start_View_Mesh::onStart() {
  if (auto* mesh = gameObject().getComponent<engine::MeshRenderer>()) mesh->setEnabled(!ifRevers);
}

}  // namespace drone
