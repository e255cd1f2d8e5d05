#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class Scene;

/// The object of the first collider (layer 2 left out, triggers included) that the ray from the
/// scene's main camera through `pointer` meets within the camera's far plane, or nullptr. The
/// pointer is in pixels with the origin at the bottom left, as the input reports it.
GameObject* objectUnderPointer(Scene& scene, glm::vec2 pointer);

/// Presses of the pointer on colliders: every touch that begins in a frame (the left mouse button
/// is one) calls Behaviour::onPointerDown on the enabled behaviours of the object under it, after
/// the behaviours' frame step. A scene's first camera starts it; without an input state nothing
/// is delivered.
void deliverPointerPresses(Scene& scene);

}  // namespace engine
