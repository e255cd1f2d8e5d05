#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// An object of a scene: name, tag, layer, active flag, place in the hierarchy, a transform and
/// its behaviours. Objects are made and destroyed only through their Scene.
class GameObject {
public:
  GameObject(Scene& scene, ObjectId id, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Scene& scene() const { return *m_scene; }
  ObjectId id() const { return m_id; }
  ObjectHandle handle() const { return {m_scene, m_id}; }

  const std::string& name() const { return m_name; }
  void setName(std::string name);
  const std::string& tag() const { return m_tag; }
  void setTag(std::string tag);
  /// Layer 0..31 (layer 2 is left out of ray and line tests); other values are clamped.
  int layer() const { return m_layer; }
  void setLayer(int layer);

  bool activeSelf() const { return m_activeSelf; }
  /// Active, and every ancestor active.
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  /// Activating wakes and enables the behaviours of the subtree that becomes active; deactivating
  /// disables them and stops their timed sequences.
  void setActive(bool active);
  /// Marked for destruction at the end of this frame (or later, for a delayed destroy).
  bool isDestroyed() const { return m_destroyed; }

  Transform& transform() { return m_transform; }
  const Transform& transform() const { return m_transform; }
  GameObject* parent() const { return m_parent; }
  /// The scene's structure version when an object was last made, destroyed or moved within this
  /// object's subtree, a behaviour added to or removed from it, or its activity changed: what was
  /// derived from the subtree alone (an animation's bindings) holds until it changes.
  std::uint64_t subtreeVersion() const { return m_subtreeVersion; }
  const std::vector<GameObject*>& children() const { return m_children; }
  /// Moves this object under `parent` (nullptr: to the root); keepWorld keeps its world pose.
  /// Refuses (and logs) a parent that is this object or one of its descendants.
  void setParent(GameObject* parent, bool keepWorld = true);
  bool isDescendantOf(const GameObject& ancestor) const;
  /// A descendant by a path of names ("Cameras/FPV"), active or not; nullptr if none.
  GameObject* findChild(std::string_view path) const;

  /// Adds a behaviour; on an active object its onAwake and onEnable run at once.
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  /// Adds a behaviour made elsewhere (by the registry's factory).
  Behaviour& addComponent(std::unique_ptr<Behaviour> behaviour, std::type_index type,
                          std::unique_ptr<Behaviour> (*clone)(const Behaviour&));
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return m_components; }

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  /// On this object or the first descendant that has one (depth first); inactive objects are
  /// searched only with includeInactive.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* getComponentInParent() const;

  /// Watchers are told of this object's changes (see ObjectWatcher) until removed; a watcher is
  /// removed before it or the object goes.
  void addWatcher(ObjectWatcher& watcher);
  void removeWatcher(ObjectWatcher& watcher);
  void tellWatchers(ObjectChange change) const { m_transform.tellWatchers(change); }

  /// Destroys this object and its descendants at the end of the frame, or after `delaySeconds`
  /// of game time.
  void destroy(float delaySeconds = 0.0f);

  template <class T>
  static std::unique_ptr<Behaviour> cloneAs(const Behaviour& original);
  /// A new T that knows which hooks its class overrides (for factories of the registry).
  template <class T>
  static std::unique_ptr<Behaviour> make();

private:
  friend class Scene;
  friend class ObjectIndex;
  void refreshActiveInHierarchy(bool parentActive);
  void tellSubtree(ObjectChange change) const;

  // What the scene's passes over many objects read (waking, moving in, destroying, freeing)
  // comes first and together, so that such a pass mostly reads one cache line of each object.
  Scene* m_scene;  // changes when a staged scene's objects move into a live one (Scene::moveIn)
  ObjectId m_id;
  GameObject* m_parent = nullptr;
  std::vector<std::unique_ptr<Behaviour>> m_components;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;  // set by the scene once the object is placed
  bool m_destroyed = false;
  bool m_freeing = false;  // being taken out of the scene's lists (Scene::unlink)
  std::uint64_t m_subtreeVersion = 0;
  Transform m_transform;
  std::vector<GameObject*> m_children;
  std::string m_name;
  std::string m_tag = "Untagged";
  std::uint32_t m_namePlace = 0;  // its places under its name and its tag in the scene's indexes
  std::uint32_t m_tagPlace = 0;
  std::uint64_t m_rootOrder = 0;  // when it last became a root: the scene's roots are in this order
};

template <class T>
std::unique_ptr<Behaviour> GameObject::cloneAs(const Behaviour& original) {
  std::unique_ptr<Behaviour> copy;
  if constexpr (std::is_copy_constructible_v<T>)
    copy.reset(new T(static_cast<const T&>(original)));
  else if constexpr (std::is_default_constructible_v<T>)
    copy.reset(new T());
  if (copy) copy->m_hooks = Behaviour::hooksOf<T>();
  return copy;
}

template <class T>
std::unique_ptr<Behaviour> GameObject::make() {
  std::unique_ptr<Behaviour> made(new T());
  made->m_hooks = Behaviour::hooksOf<T>();
  return made;
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Behaviour, T>);
  auto behaviour = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
  behaviour->m_hooks = Behaviour::hooksOf<T>();
  return static_cast<T&>(addComponent(std::move(behaviour), typeid(T), &cloneAs<T>));
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : m_components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : m_components)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !m_activeInHierarchy) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (const GameObject* child : m_children)
    if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->m_parent)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
