#pragma once

namespace engine {

class GameObject;

/// What changed on a watched object.
enum class ObjectChange {
  Pose,    ///< the world pose or scale may have changed: its Transform's or an ancestor's was written
  Layer,   ///< a new layer
  Parent,  ///< it or an ancestor was put under another parent
};

/// A system's record of one object it keeps in step with (GameObject::addWatcher): told of each
/// change as it happens, so that the system looks at what changed instead of everything it holds.
/// A Transform whose cached world pose is stale already passes a write on to its descendants
/// without telling them again (see Transform::invalidate), so a watcher reads the world pose of
/// its object whenever it takes a change in: later changes of ancestors then reach it.
class ObjectWatcher {
public:
  virtual void objectChanged(ObjectChange change) = 0;

protected:
  ObjectWatcher() = default;
  ObjectWatcher(const ObjectWatcher&) = delete;
  ObjectWatcher& operator=(const ObjectWatcher&) = delete;
  ~ObjectWatcher() = default;

private:
  friend class GameObject;
  friend class Transform;
  ObjectWatcher* m_nextWatcher = nullptr;
};

}  // namespace engine
