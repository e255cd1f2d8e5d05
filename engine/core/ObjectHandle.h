#pragma once

#include <cstdint>

namespace engine {

class Scene;
class GameObject;

/// Names one object of a scene: a slot index and the slot's generation when the object was made.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

/// A reference to a scene object that reads as gone (null) once the object has been destroyed.
/// The scene must outlive its handles.
class ObjectHandle {
public:
  ObjectHandle() = default;
  ObjectHandle(const Scene* scene, ObjectId id) : m_scene(scene), m_id(id) {}
  ObjectHandle(const GameObject* object);  // NOLINT: a live object converts to its handle

  /// The object, or nullptr once it has been destroyed (or for an empty handle).
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  ObjectId id() const { return m_id; }
  const Scene* scene() const { return m_scene; }
  friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
    return a.m_scene == b.m_scene && a.m_id == b.m_id;
  }

private:
  const Scene* m_scene = nullptr;
  ObjectId m_id;
};

}  // namespace engine
