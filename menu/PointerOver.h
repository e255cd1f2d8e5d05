#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace menu {

/// Whether the mouse pointer lies over `object`'s collider, seen through the scene's main camera
/// (the nearest collider hit along the pointer's ray is the object's own).
bool pointerOver(engine::Scene& scene, const engine::GameObject& object);

}  // namespace menu
