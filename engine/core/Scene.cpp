#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/EarliestOnTop.h"

namespace engine {
namespace {

// An object whose ancestor is also going is collected with that ancestor's subtree.
bool hasDyingAncestor(const GameObject& object) {
  // The walk starts at the parent, because flushDestroyed asks this about objects that are
  // themselves marked.
  for (const GameObject* p = object.parent(); p; p = p->parent())
    if (p->isDestroyed()) return true;
  return false;
}

bool activeInHierarchy(const GameObject* object) { return object->activeInHierarchy(); }

// A parent is put before its children. flushDestroyed relies on this when it walks the list
// backwards to free children first: A with children B and C, and D under B, gives A, B, D, C and
// is freed as C, D, B, A.
void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (GameObject* child : root.children()) collectSubtree(*child, out);
}

// Takes `gone` out of `list`, whose entries are in increasing order of `keyOf`: each is found by a
// binary search that reads a few entries, and the entries that stay are moved, never read. False,
// with the list as it was, should one not be where its key says.
template <class T, class KeyOf>
bool eraseInKeyOrder(std::vector<T*>& list, const std::vector<const T*>& gone, KeyOf keyOf) {
  std::vector<std::size_t> at;
  at.reserve(gone.size());
  for (const T* entry : gone) {
    const auto it = std::lower_bound(list.begin(), list.end(), keyOf(entry),
                                     [&](const T* e, const auto& key) { return keyOf(e) < key; });
    if (it == list.end() || *it != entry) return false;
    at.push_back(std::size_t(it - list.begin()));
  }
  if (at.empty()) return true;
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  std::size_t kept = at.front();
  for (std::size_t read = at.front(), next = 0; read < list.size(); ++read) {
    if (next < at.size() && at[next] == read)
      ++next;
    else
      list[kept++] = list[read];
  }
  list.resize(kept);
  return true;
}

// Takes the freed behaviours that have `hook` out of its call list. The list is in the order its
// behaviours were added, which is the order of their serials. `gone` filters the whole list
// instead should one not be where its serial says.
template <class Gone>
void eraseFromCallList(std::vector<Behaviour*>& list, const std::vector<const Behaviour*>& freed,
                       std::uint16_t hook, Gone gone) {
  std::vector<const Behaviour*> withHook;
  for (const Behaviour* b : freed)
    if (b->hooks() & hook) withHook.push_back(b);
  if (!eraseInKeyOrder(list, withHook, [](const Behaviour* b) { return b->serial(); })) std::erase_if(list, gone);
}


}  // namespace

Scene::Scene(Log& log, std::uint64_t seed, Mode mode)
    : m_log(log),
      m_mode(mode),
      m_random(seed),
      m_sequences(m_clock, log),
      m_byName(ObjectIndex::Places::InNameField),
      m_byTag(ObjectIndex::Places::InTagField) {}

Scene::~Scene() {
  // Behaviours get their onDisable/onDestroy while every object still exists.
  destroyAllExcept({});
}

Scene::Batch::~Batch() {
  // Batches nest, and only the outermost wakes anything. The instantiate that takes a position
  // opens depth 1 and the inner instantiate depth 2; the inner close leaves 1 and returns here,
  // the outer close reaches 0.
  if (--m_scene.m_batchDepth > 0) return;
  // The list is taken out first, as an onAwake may open and close a batch of its own, which fills
  // and empties m_batchWake again.
  std::vector<Behaviour*> woken = std::exchange(m_scene.m_batchWake, {});
  for (Behaviour* b : woken)
    if (!b->m_destroyed && b->m_owner->activeInHierarchy()) m_scene.wake(*b);
}

void Scene::addSystem(SceneSystem* system) {
  m_systems[static_cast<std::size_t>(system->order())].push_back(system);
}

// Each place is searched, so removal does not depend on what order() returns by then.
void Scene::removeSystem(SceneSystem* system) {
  for (auto& place : m_systems) std::erase(place, system);
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  const std::uint32_t index = m_objects.acquire();
  Slot& slot = m_objects.slots[index];
  slot.object = std::make_unique<GameObject>(*this, ObjectId{index, slot.generation}, std::move(name));
  GameObject& object = *slot.object;
  ++m_objectCount;
  if (isLive()) {
    m_byName.add(object.name(), &object);
    m_byTag.add(object.tag(), &object);
  }
  if (parent && &parent->scene() == this) {
    object.m_parent = parent;
    parent->m_children.push_back(&object);
  } else {
    addRoot(object);
  }
  // A parent of another scene was not taken: only the parent actually taken counts.
  object.m_activeInHierarchy = object.m_parent ? object.m_parent->activeInHierarchy() : true;
  touchStructure(&object);
  return object;
}

void Scene::touchStructure(GameObject* at) {
  ++m_structureVersion;
  for (GameObject* o = at; o; o = o->m_parent) o->m_subtreeVersion = m_structureVersion;
}

GameObject* Scene::resolve(ObjectId id) const {
  // Slots start at generation 1, so generation 0 can stand for no object. An id of index 3,
  // generation 1 gives nullptr once slot 3 has moved on to generation 2, even if a new object
  // lives there.
  if (id.generation == 0 || id.index >= m_objects.slots.size()) return nullptr;
  const Slot& slot = m_objects.slots[id.index];
  return slot.generation == id.generation ? slot.object.get() : nullptr;
}

GameObject* Scene::find(std::string_view name) const { return m_byName.first(name, activeInHierarchy); }

GameObject* Scene::findWithTag(std::string_view tag) const { return m_byTag.first(tag, activeInHierarchy); }

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  return m_byTag.all(tag, activeInHierarchy);
}

std::vector<GameObject*> Scene::findAllNamed(std::string_view name) const {
  return m_byName.all(name, [](const GameObject*) { return true; });
}

void Scene::onRenamed(GameObject& object, const std::string& oldName) {
  if (!isLive()) return;
  m_byName.remove(oldName, &object);
  m_byName.add(object.name(), &object);
}

void Scene::onRetagged(GameObject& object, const std::string& oldTag) {
  if (!isLive()) return;
  m_byTag.remove(oldTag, &object);
  m_byTag.add(object.tag(), &object);
}

void Scene::setRoot(GameObject& object, bool isRoot) {
  if (isRoot)
    addRoot(object);
  else
    eraseRoots({&object});
}

void Scene::addRoot(GameObject& object) {
  object.m_rootOrder = m_nextRootOrder++;
  m_roots.push_back(&object);
}

void Scene::eraseRoots(const std::vector<const GameObject*>& gone) {
  // The roots are in the order they became roots, which each keeps: those going are found by a
  // binary search, without reading the roots that stay.
  if (eraseInKeyOrder(m_roots, gone, [](const GameObject* o) { return o->m_rootOrder; })) return;
  std::vector<const GameObject*> sorted = gone;
  std::sort(sorted.begin(), sorted.end());
  std::erase_if(m_roots, [&](const GameObject* o) { return std::binary_search(sorted.begin(), sorted.end(), o); });
}

Behaviour& Scene::attach(GameObject& owner, std::unique_ptr<Behaviour> behaviour, std::type_index type,
                         Behaviour::CloneFn clone) {
  Behaviour& b = *behaviour;
  b.m_owner = &owner;
  b.m_serial = m_nextSerial++;
  b.m_clone = clone;
  if (!b.m_classInfo && m_catalog) b.m_classInfo = m_catalog->classOf(type);
  owner.m_components.push_back(std::move(behaviour));
  touchStructure(&owner);
  // Only the classes that override a per-step hook are called for it, in the order added (and
  // nothing in a template scene is).
  if (isLive()) {
    if (b.m_hooks & Behaviour::kPhysicsStepHook) m_physicsStepCalls.push_back(&b);
    if (b.m_hooks & Behaviour::kFrameHook) m_frameCalls.push_back(&b);
  }
  if (owner.activeInHierarchy()) {
    if (m_batchDepth > 0)
      m_batchWake.push_back(&b);
    else
      wake(b);
  }
  return b;
}

// Safe to call repeatedly: m_awoken limits onAwake to once in a lifetime, and m_enableCalled pairs
// each onEnable with one onDisable. Both flags are set before their callback, so a nested call
// does not repeat it. onAwake runs even for a disabled behaviour; only onEnable and the start wait
// for m_enabled.
void Scene::wake(Behaviour& b) {
  if (m_mode != Mode::Live || b.m_destroyed) return;
  if (!b.m_awoken) {
    b.m_awoken = true;
    b.onAwake();
  }
  // onAwake may have disabled it, deactivated the object or destroyed it.
  if (b.m_enabled && !b.m_enableCalled && !b.m_destroyed && b.m_owner->activeInHierarchy()) {
    b.m_enableCalled = true;
    b.onEnable();
    queueStart(b);
  }
}

void Scene::sleep(Behaviour& b) {
  // A behaviour that never got onEnable gets no onDisable either.
  if (!b.m_enableCalled) return;
  b.m_enableCalled = false;
  b.onDisable();
}

void Scene::queueStart(Behaviour& b) {
  if (b.m_started || b.m_startQueued) return;
  b.m_startQueued = true;
  m_pendingStart.push_back(&b);
}

void Scene::onActivated(GameObject& object) {
  // Index loop: onAwake may add behaviours to this very object.
  for (std::size_t i = 0; i < object.m_components.size(); ++i) {
    Behaviour& b = *object.m_components[i];
    // Only behaviours that have not had onAwake wait for the batch; those already awake get
    // onEnable right away. One that is queued twice does no harm, since wake checks its flags.
    if (m_batchDepth > 0 && !b.m_awoken)
      m_batchWake.push_back(&b);
    else
      wake(b);
    // A callback may have deactivated the object again. The remaining behaviours then stay asleep
    // until the next activation.
    if (!object.activeInHierarchy()) return;
  }
}

// Sequences are stopped before onDisable runs. m_awoken stays set, so a later activation brings
// onEnable but no second onAwake.
void Scene::onDeactivated(GameObject& object) {
  for (std::size_t i = 0; i < object.m_components.size(); ++i) {
    Behaviour& b = *object.m_components[i];
    b.stopAllSequences();
    sleep(b);
  }
}

void Scene::onEnabledChanged(Behaviour& b) {
  // On an inactive object the changed flag is enough, as wake reads it when the object is
  // activated.
  if (b.m_destroyed || !b.m_owner->activeInHierarchy()) return;
  if (b.m_enabled)
    wake(b);
  else
    sleep(b);
}

void Scene::runPendingStarts() {
  // An onStart may add or enable behaviours that queue starts of their own; the loop goes on until
  // those have run too.
  while (!m_pendingStart.empty()) {
    std::vector<Behaviour*> due = std::exchange(m_pendingStart, {});
    for (Behaviour* b : due) {
      // Cleared before the checks, so that a behaviour disabled before its start is dropped here
      // but can be queued again by its next onEnable.
      b->m_startQueued = false;
      if (b->m_destroyed || b->m_started || !b->m_enableCalled) continue;
      b->m_started = true;
      b->onStart();
    }
  }
}

void Scene::callRunning(const std::vector<Behaviour*>& calls, void (Behaviour::*call)()) {
  runPendingStarts();
  // Behaviours added by these calls start in the next step, so the count is taken first; by
  // index, as the list grows under the loop.
  const std::size_t count = calls.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = calls[i];
    // A behaviour woken during this loop is not started yet, so it is passed over until a later
    // callRunning has given it onStart.
    if (b->m_started && b->m_enableCalled && !b->m_destroyed) (b->*call)();
  }
}

void Scene::runPhysicsStep() {
  m_clock.beginPhysicsStep();
  callRunning(m_physicsStepCalls, &Behaviour::onPhysicsStep);
  stepSystems(&SceneSystem::physicsStep);
  m_sequences.resumeAfterPhysicsStep();
  m_clock.endPhysicsStep();
}

void Scene::runFrameStep() {
  // When no physics step was due, this call is the one that delivers the frame's pending onStart
  // calls.
  callRunning(m_frameCalls, &Behaviour::onFrame);
  stepSystems(&SceneSystem::frameStep);
}

void Scene::stepSystems(void (SceneSystem::*call)()) {
  // By index: a system may add another while it steps; one added to this place or a later one
  // steps in this very pass.
  for (const auto& place : m_systems)
    for (std::size_t i = 0; i < place.size(); ++i) (place[i]->*call)();
}

void Scene::step(float realSeconds) {
  if (m_mode != Mode::Live) return;
  const int due = m_clock.beginFrame(realSeconds);
  m_inFrame = true;
  // `due` may be 0, in which case the frame has no physics step, or more than 1, in which case
  // several run before the single frame step.
  for (int i = 0; i < due; ++i) runPhysicsStep();
  runFrameStep();
  m_sequences.resumeFrame();
  // Must be cleared before flushDestroyed, which would otherwise refuse to run. The delayed
  // destroys are collected ahead of it so that those now due are freed in this same frame.
  m_inFrame = false;
  collectDelayedDestroys();
  flushDestroyed();
}

bool Scene::refusedDuringFrame(const char* what) {
  if (!m_inFrame) return false;
  m_log.error(std::string(what) + " refused during a frame: behaviours are still being called");
  return true;
}

void Scene::destroy(GameObject& object, float delaySeconds) {
  PROPSTORM_ASSERT(&object.scene() == this, "Scene::destroy was given an object of another scene");
  if (&object.scene() != this) return;
  // Zero, negative, infinite and NaN delays all fall through to the immediate path. A real delay
  // leaves the object unmarked and running: 2 seconds asked for at time 10 makes it due at 12.
  if (std::isfinite(delaySeconds) && delaySeconds > 0.0f) {
    m_delayedDestroy.push_back({m_clock.time() + delaySeconds, m_delayedSerial++, object.handle()});
    std::push_heap(m_delayedDestroy.begin(), m_delayedDestroy.end(), EarliestOnTop{});
    return;
  }
  if (object.m_destroyed) return;
  // Only this object is marked; flushDestroyed finds the descendants. The mark also keeps a second
  // call from queueing it twice.
  object.m_destroyed = true;
  m_pendingDestroy.push_back(object.handle());
}

void Scene::destroy(Behaviour& behaviour) {
  PROPSTORM_ASSERT(!behaviour.m_owner || &behaviour.m_owner->scene() == this,
                   "Scene::destroy was given a behaviour of another scene");
  if (behaviour.m_destroyed || !behaviour.m_owner || &behaviour.m_owner->scene() != this) return;
  behaviour.m_destroyed = true;
  // Stored as owner handle and serial, so the entry simply finds nothing if the owner is freed
  // first.
  m_pendingComponentDestroy.emplace_back(behaviour.m_owner->handle(), behaviour.m_serial);
}

void Scene::collectDelayedDestroys() {
  const double now = m_clock.time();
  while (!m_delayedDestroy.empty() && m_delayedDestroy.front().when <= now + Clock::kTimeTolerance) {
    // pop_heap moves the earliest entry to the back, where it is read and removed.
    std::pop_heap(m_delayedDestroy.begin(), m_delayedDestroy.end(), EarliestOnTop{});
    const ObjectHandle handle = m_delayedDestroy.back().object;
    m_delayedDestroy.pop_back();
    // The object may have been destroyed by other means in the meantime; its handle then gives
    // nullptr.
    if (GameObject* o = handle.get()) destroy(*o);
  }
}

void Scene::flushDestroyed() {
  if (refusedDuringFrame("carrying out destroys")) return;
  // Callbacks below may destroy more; loop until nothing is left.
  while (!m_pendingDestroy.empty() || !m_pendingComponentDestroy.empty()) {
    std::vector<std::unique_ptr<Behaviour>> deadComponents;
    for (const auto& [handle, serial] : std::exchange(m_pendingComponentDestroy, {})) {
      GameObject* owner = handle.get();
      if (!owner) continue;
      auto& list = owner->m_components;
      auto it = std::find_if(list.begin(), list.end(), [serial = serial](const auto& c) { return c->m_serial == serial; });
      if (it == list.end()) continue;
      Behaviour& b = **it;
      b.stopAllSequences();
      sleep(b);
      if (b.m_awoken) b.onDestroy();
      // The callbacks may have added behaviours to the list: find this one again.
      auto again = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &b; });
      deadComponents.push_back(std::move(*again));
      list.erase(again);
      touchStructure(owner);
    }

    std::vector<GameObject*> dying;
    for (const ObjectHandle& handle : std::exchange(m_pendingDestroy, {}))
      if (GameObject* o = handle.get(); o && !hasDyingAncestor(*o)) collectSubtree(*o, dying);
    // Callbacks first, while the whole tree is still in place.
    for (GameObject* o : dying) {
      o->m_destroyed = true;
      // Index loop: onDisable may add behaviours to this very object.
      for (std::size_t i = 0; i < o->m_components.size(); ++i) {
        Behaviour& c = *o->m_components[i];
        c.m_destroyed = true;
        c.stopAllSequences();
        sleep(c);
      }
    }
    for (GameObject* o : dying)
      for (std::size_t i = 0; i < o->m_components.size(); ++i) {
        Behaviour& b = *o->m_components[i];
        b.m_destroyed = true;
        if (b.m_awoken) b.onDestroy();
      }

    // The call lists hold thousands of behaviours: the freed ones are found in them without
    // reading every behaviour, so a freeing frame costs about what it frees. The starts waiting
    // are few, and filtered only when a freed behaviour waits among them.
    std::vector<const Behaviour*> freed;
    bool freedQueuedStart = false;
    const auto noteFreed = [&](const Behaviour& b) {
      freed.push_back(&b);
      freedQueuedStart = freedQueuedStart || b.m_startQueued;
    };
    for (const auto& b : deadComponents) noteFreed(*b);
    for (GameObject* o : dying)
      for (const auto& b : o->m_components) noteFreed(*b);
    std::sort(freed.begin(), freed.end());
    const auto gone = [&](const Behaviour* b) { return std::binary_search(freed.begin(), freed.end(), b); };
    eraseFromCallList(m_physicsStepCalls, freed, Behaviour::kPhysicsStepHook, gone);
    eraseFromCallList(m_frameCalls, freed, Behaviour::kFrameHook, gone);
    if (freedQueuedStart) std::erase_if(m_pendingStart, gone);

    for (GameObject* o : dying)
      if (o->m_parent && !o->m_parent->m_destroyed) touchStructure(o->m_parent);
    unlink(dying);
    // Free children before parents; handles to them now read as gone.
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) {
      GameObject* o = *it;
      std::unique_ptr<GameObject> owned = std::move(m_objects.slots[o->m_id.index].object);
      m_objects.release(o->m_id.index);
      --m_objectCount;
      ++m_structureVersion;
      owned->m_children.clear();
    }
  }
}

void Scene::unlink(const std::vector<GameObject*>& dying) {
  // Each list of children that loses objects is filtered once, not searched once per object:
  // freeing n objects stays O(n log n) even when they share a parent. The lists are found first
  // and filtered after, each entry looked up among the freed addresses so that the objects
  // staying are not read. The roots going are found by their order, and the name and tag indexes
  // take each object out at the place it keeps there.
  std::vector<std::vector<GameObject*>*> lists;
  std::vector<const GameObject*> roots;
  for (GameObject* o : dying) o->m_freeing = true;
  for (GameObject* o : dying)
    if (!o->m_parent)
      roots.push_back(o);
    else if (!o->m_parent->m_freeing && (lists.empty() || lists.back() != &o->m_parent->m_children))
      lists.push_back(&o->m_parent->m_children);
  if (!roots.empty()) eraseRoots(roots);
  std::vector<const GameObject*> sorted(dying.begin(), dying.end());
  std::sort(sorted.begin(), sorted.end());
  const auto freeing = [&](const GameObject* o) { return std::binary_search(sorted.begin(), sorted.end(), o); };
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  for (std::vector<GameObject*>* list : lists) std::erase_if(*list, freeing);
  if (!isLive()) return;
  m_byName.removeAll(dying, [](const GameObject* o) -> const std::string& { return o->m_name; });
  m_byTag.removeAll(dying, [](const GameObject* o) -> const std::string& { return o->m_tag; });
}

void Scene::destroyAllExcept(const std::vector<ObjectHandle>& keep) {
  if (refusedDuringFrame("clearing the scene")) return;
  // A root is kept whole if it is, or is above, a kept object, so the other children of that root
  // survive as well.
  auto kept = [&](const GameObject* o) {
    for (const ObjectHandle& h : keep)
      if (const GameObject* k = h.get(); k && (k == o || k->isDescendantOf(*o)))
        return true;
    return false;
  };
  for (GameObject* root : std::vector<GameObject*>(m_roots))
    if (!kept(root)) destroy(*root);
  flushDestroyed();
}

// Stores the root as it is at this call. If that root is later put under another object,
// destroyAllExcept still keeps it, along with its new root.
void Scene::keepAcrossLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  for (const ObjectHandle& h : m_keptAcrossLoads)
    if (h.get() == root) return;
  m_keptAcrossLoads.push_back(root->handle());
}

void Scene::clearForLoad() {
  if (refusedDuringFrame("loading a scene")) return;
  std::erase_if(m_keptAcrossLoads, [](const ObjectHandle& h) { return !h.get(); });
  // Waiting delays are dropped for kept objects too. Objects already marked as destroyed are still
  // freed by the flush that follows.
  m_delayedDestroy.clear();
  destroyAllExcept(m_keptAcrossLoads);
}

GameObject& Scene::copyTree(const GameObject& original, GameObject* parent, CopyMap& copies) {
  // Taken first: the copy may be going under the original itself.
  const std::vector<GameObject*> children = original.children();
  GameObject& copy = createObject(original.name(), parent);
  copies.add(original.handle(), copy.handle());
  copy.setTag(original.tag());
  copy.setLayer(original.layer());
  // Written directly and before any behaviour is attached: createObject made the copy active, and
  // attach reads this state to decide whether to queue a wake.
  copy.m_activeSelf = original.activeSelf();
  copy.m_activeInHierarchy = copy.m_activeSelf && (!parent || parent->activeInHierarchy());
  copy.transform().setLocalPosition(original.transform().localPosition());
  copy.transform().setLocalRotation(original.transform().localRotation());
  copy.transform().setLocalScale(original.transform().localScale());
  for (const auto& component : original.components()) {
    if (component->m_destroyed) continue;
    // Both a missing clone function and one that returns nothing lead to the warning, and the rest
    // of the object is still copied.
    std::unique_ptr<Behaviour> cloned = component->m_clone ? component->m_clone(*component) : nullptr;
    if (!cloned) {
      m_log.warning("a behaviour of \"" + original.name() + "\" cannot be copied and was left out");
      continue;
    }
    cloned->m_classInfo = component->m_classInfo;
    cloned->m_enabled = component->m_enabled;  // also for classes made anew rather than copied
    // The type is a placeholder; attach looks at it only when no class info was copied.
    attach(copy, std::move(cloned), typeid(void), component->m_clone);
  }
  for (const GameObject* child : children) copyTree(*child, &copy, copies);
  return copy;
}

// Runs once all copies exist, since a reference may point at an object copied later than its
// holder. Without a catalog the references stay as the clone functions left them.
void Scene::remapCopies(const CopyMap& copies) {
  if (!m_catalog) return;
  for (const auto& [from, to] : copies.pairs())
    for (const auto& c : to.get()->components()) m_catalog->remapReferences(*c, copies);
}

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
  // Declared first so that it is destroyed last: the copy wakes on return, after the new name and
  // the remapped references are in place.
  Batch batch(*this);
  CopyMap copies;
  GameObject& copy = copyTree(original, parent, copies);
  copy.setName(original.name() + "(Clone)");
  remapCopies(copies);
  return copy;
}

std::vector<ObjectHandle> Scene::moveIn(Scene& staged) {
  PROPSTORM_ASSERT(!staged.isLive() && &staged != this, "Scene::moveIn takes the objects of a template scene");
  if (staged.isLive() || &staged == this) return {};
  staged.flushDestroyed();
  Batch batch(*this);
  CopyMap moves;
  moves.indexBySlot(&staged, staged.m_objects.slots.size());
  if (isLive()) m_byName.reserve(m_byName.keyCount() + staged.m_objectCount);
  m_objects.slots.reserve(m_objects.slots.size() + staged.m_objectCount);
  const std::vector<GameObject*> roots = std::exchange(staged.m_roots, {});
  m_roots.reserve(m_roots.size() + roots.size());
  std::vector<ObjectHandle> out;
  out.reserve(roots.size());
  for (GameObject* root : roots) {
    moveTree(*root, moves);
    out.push_back(root->handle());
  }
  // Every object of a scene is in the tree of one of its roots: the staged slots are all empty now.
  staged.m_objects = {};
  staged.m_objectCount = 0;
  remapCopies(moves);
  return out;
}

void Scene::moveTree(GameObject& object, CopyMap& moves) {
  Scene& from = *object.m_scene;
  const ObjectHandle before = object.handle();
  // Ids, serials, index entries and hook lists are given in the same order as copyTree gives them.
  const std::uint32_t index = m_objects.acquire();
  Slot& slot = m_objects.slots[index];
  slot.object = std::move(from.m_objects.slots[object.m_id.index].object);
  object.m_scene = this;
  object.m_id = {index, slot.generation};
  ++m_objectCount;
  moves.add(before, object.handle());
  if (isLive()) {
    m_byName.add(object.m_name, &object);
    m_byTag.add(object.m_tag, &object);
  }
  if (!object.m_parent) addRoot(object);
  // Normalised once more, as a copy's rotation is: a scene plays out to the same bits as when its
  // objects were copied in.
  object.m_transform.setLocalRotation(object.m_transform.localRotation());
  for (const auto& component : object.m_components) {
    Behaviour& b = *component;
    b.m_serial = m_nextSerial++;
    if (isLive()) {
      if (b.m_hooks & Behaviour::kPhysicsStepHook) m_physicsStepCalls.push_back(&b);
      if (b.m_hooks & Behaviour::kFrameHook) m_frameCalls.push_back(&b);
    }
    if (object.m_activeInHierarchy) m_batchWake.push_back(&b);
  }
  touchStructure(&object);
  for (GameObject* child : object.m_children) moveTree(*child, moves);
}

GameObject& Scene::instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  // Place the copy before it wakes, so its onAwake already sees its pose.
  Batch batch(*this);
  // The inner call's batch closes without waking anything, because the one opened here is still
  // open.
  GameObject& copy = instantiate(original, parent);
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  return copy;
}

}  // namespace engine
