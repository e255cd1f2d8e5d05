#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

ObjectHandle::ObjectHandle(const GameObject* object)
    : m_scene(object ? &object->scene() : nullptr), m_id(object ? object->id() : ObjectId{}) {}

GameObject* ObjectHandle::get() const { return m_scene ? m_scene->resolve(m_id) : nullptr; }

GameObject::GameObject(Scene& scene, ObjectId id, std::string name)
    : m_scene(&scene), m_id(id), m_transform(*this), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
  if (name == m_name) return;
  std::string old = std::exchange(m_name, std::move(name));
  m_scene->onRenamed(*this, old);
}

void GameObject::setTag(std::string tag) {
  if (tag == m_tag) return;
  std::string old = std::exchange(m_tag, std::move(tag));
  m_scene->onRetagged(*this, old);
}

void GameObject::setLayer(int layer) {
  const int clamped = std::clamp(layer, 0, 31);
  if (clamped == m_layer) return;
  m_layer = clamped;
  tellWatchers(ObjectChange::Layer);
}

void GameObject::addWatcher(ObjectWatcher& watcher) {
  watcher.m_nextWatcher = m_transform.m_watchers;
  m_transform.m_watchers = &watcher;
}

void GameObject::removeWatcher(ObjectWatcher& watcher) {
  for (ObjectWatcher** link = &m_transform.m_watchers; *link; link = &(*link)->m_nextWatcher)
    if (*link == &watcher) {
      *link = watcher.m_nextWatcher;
      watcher.m_nextWatcher = nullptr;
      return;
    }
}

void GameObject::tellSubtree(ObjectChange change) const {
  tellWatchers(change);
  for (const GameObject* child : m_children) child->tellSubtree(change);
}

// Under an inactive parent this just records the object's own flag; behaviours wake later, when
// the ancestor's own pass reaches this object.
void GameObject::setActive(bool active) {
  if (active == m_activeSelf) return;
  m_activeSelf = active;
  refreshActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && m_activeSelf;
  if (now == m_activeInHierarchy) return;
  m_activeInHierarchy = now;
  m_scene->touchStructure(this);
  if (!now) {
    // Children go to sleep before their parent.
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->refreshActiveInHierarchy(false);
    m_scene->onDeactivated(*this);
    return;
  }
  // The whole subtree reads as active before any of it wakes, so an onAwake or onEnable finds its
  // children; then parents wake before children. A callback may deactivate part of it again.
  std::vector<GameObject*> activated;
  auto collect = [&activated](auto& self, GameObject& object) -> void {
    object.m_activeInHierarchy = true;
    activated.push_back(&object);
    for (GameObject* child : object.m_children)
      if (child->m_activeSelf && !child->m_activeInHierarchy) self(self, *child);
  };
  collect(collect, *this);
  for (GameObject* o : activated)
    if (o->m_activeInHierarchy) m_scene->onActivated(*o);
}

// Strict: an object is not its own descendant, which is why setParent tests for itself separately.
bool GameObject::isDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* p = m_parent; p; p = p->m_parent)
    if (p == &ancestor) return true;
  return false;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == m_parent) return;
  if (parent == this || (parent && parent->isDescendantOf(*this))) {
    m_scene->log().error("cannot put \"" + m_name + "\" under itself or one of its descendants");
    return;
  }
  if (parent && parent->m_scene != m_scene) {
    m_scene->log().error("cannot put \"" + m_name + "\" under an object of another scene");
    return;
  }
  const glm::vec3 position = m_transform.position();
  const glm::quat rotation = m_transform.rotation();
  const glm::vec3 scale = m_transform.lossyScale();

  if (m_parent) {
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_scene->touchStructure(m_parent);
  } else {
    m_scene->setRoot(*this, false);
  }
  m_parent = parent;
  m_transform.invalidate();
  m_scene->touchStructure(this);
  if (parent)
    parent->m_children.push_back(this);
  else
    m_scene->setRoot(*this, true);

  if (keepWorld) {
    m_transform.setPosition(position);
    m_transform.setRotation(rotation);
    const glm::vec3 parentScale = parent ? parent->m_transform.lossyScale() : glm::vec3(1.0f);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    m_transform.setLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
  }
  refreshActiveInHierarchy(parent ? parent->m_activeInHierarchy : true);
  tellSubtree(ObjectChange::Parent);
}

// Takes one name per round: "A/B" looks for A, then for B among A's children. The first sibling
// with a matching name is final, so a second A that holds the B is not tried. An empty path gives
// nullptr.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const GameObject* child : current->m_children)
      if (child->m_name == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<GameObject*>(current);
}

Behaviour& GameObject::addComponent(std::unique_ptr<Behaviour> behaviour, std::type_index type,
                                    std::unique_ptr<Behaviour> (*clone)(const Behaviour&)) {
  return m_scene->attach(*this, std::move(behaviour), type, clone);
}

void GameObject::destroy(float delaySeconds) { m_scene->destroy(*this, delaySeconds); }

}  // namespace engine
