#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ClassCatalog.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectIndex.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/SlotList.h"

namespace engine {

/// The live world: its objects, clock, random source, timed sequences and services.
///
/// The written order of one frame. Input is read first, by whoever steps the scene
/// (SceneSetup::step updates the input state before Scene::step and ends its frame after). Then
/// Scene::step runs:
///   1. each physics step that is due: behaviours' onPhysicsStep, then the systems in their
///      SystemOrder (physics with its contact events, navigation, animation, audio), then the
///      sequences waiting for a physics step;
///   2. the frame step: behaviours' onFrame, then the systems in their SystemOrder;
///   3. the timed sequences whose waits have ended;
///   4. the destruction of what was destroyed.
/// Rendering comes after the step (the window loop draws what the step left). Behaviours are
/// called in the order they were added, and only for the per-step hooks their class overrides
/// (see Behaviour::hooksOf).
class Scene {
public:
  /// A live scene runs lifecycles; a template scene only holds objects to be copied or moved
  /// from (prefabs, a scene file being read): nothing in it is ever woken, started or stepped, and
  /// it keeps no index of names and tags (its objects are reached from its roots), so its find
  /// functions find nothing.
  enum class Mode { Live, Templates };

  explicit Scene(Log& log, std::uint64_t seed = 0, Mode mode = Mode::Live);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Log& log() const { return m_log; }
  Clock& clock() { return m_clock; }
  const Clock& clock() const { return m_clock; }
  Random& random() { return m_random; }
  SequenceScheduler& sequences() { return m_sequences; }
  bool isLive() const { return m_mode == Mode::Live; }

  /// The behaviour registry used to find the classes of behaviours added in code.
  void setCatalog(const ClassCatalog* catalog) { m_catalog = catalog; }
  const ClassCatalog* catalog() const { return m_catalog; }

  /// Services (store, input, physics world...) reached by behaviours through their scene.
  template <class T>
  void provide(T* service);
  /// The service of type T, or nullptr when none was provided.
  template <class T>
  T* service() const;

  /// Per-scene state that a subsystem keeps beside the scene (made on first use, owned by the
  /// scene, destroyed after its objects).
  template <class T>
  T& extension();

  /// Changes whenever objects or behaviours are added or removed, reparented, or change their
  /// activity in the hierarchy, so that what was derived from the hierarchy can be reused until then.
  std::uint64_t structureVersion() const { return m_structureVersion; }
  /// A new structure version, which `at` and its ancestors take as their subtree version.
  void touchStructure(GameObject* at = nullptr);

  /// Systems stepped with the scene in their SystemOrder (in the order added within one place);
  /// the scene does not own them. A system added while the systems step runs in this step when
  /// its place comes later than the running one, else from the next.
  void addSystem(SceneSystem* system);
  void removeSystem(SceneSystem* system);

  /// Makes an active object at the origin, under `parent` or at the root.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// Copies `original` (from this or a template scene) with its children and behaviours. The
  /// copy is named like the original with "(Clone)" after it; references inside the copied tree
  /// point at the copies. The copy's behaviours wake after the whole copy is built.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent = nullptr);
  /// Moves every object of `staged` (a template scene holding a scene file just read) into this
  /// scene, roots in order, as one batch: the objects, their behaviours and settings are the same
  /// ones, now under ids, serials and handles of this scene, in the order a copy would have given
  /// them; references between them follow them, and nothing wakes before all are in place.
  /// `staged` is left empty, and handles into it read as gone. Returns the moved roots.
  std::vector<ObjectHandle> moveIn(Scene& staged);
  /// Destroys at the end of the frame (or after `delaySeconds` of game time) with descendants.
  void destroy(GameObject& object, float delaySeconds = 0.0f);
  /// Removes one behaviour at the end of the frame.
  void destroy(Behaviour& behaviour);
  /// Destroys every root object that neither is nor holds one of `keep`, at once. Like
  /// clearForLoad and flushDestroyed it is refused (with an error line) during a frame, whose
  /// loops still walk the behaviours: load scenes between frames (Game::requestScene).
  void destroyAllExcept(const std::vector<ObjectHandle>& keep);
  /// Keeps the root of `object` (and so the object) when another scene is loaded.
  void keepAcrossLoads(GameObject& object);
  /// Destroys, at once, every object not kept across loads, as a scene change does.
  void clearForLoad();

  /// The object a handle names, or nullptr once destroyed.
  GameObject* resolve(ObjectId id) const;
  /// The first active object with this name, in creation order.
  GameObject* find(std::string_view name) const;
  /// The first active object with this tag, in creation order.
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  /// Every object (active or not) with this name, in creation order.
  std::vector<GameObject*> findAllNamed(std::string_view name) const;
  /// Root objects in the order they were made.
  const std::vector<GameObject*>& roots() const { return m_roots; }
  std::size_t objectCount() const { return m_objectCount; }

  /// Carries out pending destroys now; the frame does this at its end.
  void flushDestroyed();

  /// Runs one frame of `realSeconds` (see the class comment).
  void step(float realSeconds);

  /// While a batch is open, newly made behaviours wait with onAwake/onEnable until it closes, so a
  /// whole scene or copy is built (and its references set) before anything in it wakes.
  class Batch {
  public:
    explicit Batch(Scene& scene) : m_scene(scene) { ++m_scene.m_batchDepth; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    Scene& m_scene;
  };

private:
  friend class GameObject;
  friend class Behaviour;

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  struct DelayedDestroy {
    double when;
    std::uint64_t serial;
    ObjectHandle object;
  };

  // Called by GameObject and Behaviour.
  Behaviour& attach(GameObject& owner, std::unique_ptr<Behaviour> behaviour, std::type_index type,
                    Behaviour::CloneFn clone);
  void onActivated(GameObject& object);
  void onDeactivated(GameObject& object);
  void onEnabledChanged(Behaviour& behaviour);
  void onRenamed(GameObject& object, const std::string& oldName);
  void onRetagged(GameObject& object, const std::string& oldTag);
  void setRoot(GameObject& object, bool isRoot);
  void addRoot(GameObject& object);
  void eraseRoots(const std::vector<const GameObject*>& gone);

  void wake(Behaviour& behaviour);
  void sleep(Behaviour& behaviour);
  void queueStart(Behaviour& behaviour);
  void runPendingStarts();
  void callRunning(const std::vector<Behaviour*>& calls, void (Behaviour::*call)());
  void stepSystems(void (SceneSystem::*call)());
  void runPhysicsStep();
  void runFrameStep();
  void collectDelayedDestroys();
  // Takes objects that are being freed out of their parents' lists, the roots and the indexes.
  void unlink(const std::vector<GameObject*>& dying);
  bool refusedDuringFrame(const char* what);
  GameObject& copyTree(const GameObject& original, GameObject* parent, CopyMap& copies);
  // Takes `object` (with its subtree) out of its staged scene's slots into this scene's.
  void moveTree(GameObject& object, CopyMap& moves);
  void remapCopies(const CopyMap& copies);

  // Declared first so that it outlives the objects, whose behaviours may still use it.
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_extensions;
  Log& m_log;
  Mode m_mode;
  Clock m_clock;
  Random m_random;
  SequenceScheduler m_sequences;
  const ClassCatalog* m_catalog = nullptr;
  std::vector<std::pair<std::type_index, void*>> m_services;
  std::array<std::vector<SceneSystem*>, kSystemOrderCount> m_systems;  // by SystemOrder

  SlotList<Slot> m_objects;
  std::size_t m_objectCount = 0;
  std::vector<GameObject*> m_roots;
  ObjectIndex m_byName;
  ObjectIndex m_byTag;

  // The behaviours whose classes override onPhysicsStep / onFrame, in the order added.
  std::vector<Behaviour*> m_physicsStepCalls;
  std::vector<Behaviour*> m_frameCalls;
  std::vector<Behaviour*> m_pendingStart;
  std::vector<Behaviour*> m_batchWake;
  std::vector<ObjectHandle> m_pendingDestroy;
  std::vector<std::pair<ObjectHandle, std::uint32_t>> m_pendingComponentDestroy;
  std::vector<DelayedDestroy> m_delayedDestroy;
  std::vector<ObjectHandle> m_keptAcrossLoads;
  std::uint64_t m_delayedSerial = 0;
  std::uint32_t m_nextSerial = 1;
  std::uint64_t m_nextRootOrder = 0;
  int m_batchDepth = 0;
  std::uint64_t m_structureVersion = 0;
  bool m_inFrame = false;  // inside step(), before its destruction phase
  bool m_structureChanged = false;  // behaviours were marked destroyed since the last flush
};

template <class T>
void Scene::provide(T* service) {
  for (auto& entry : m_services)
    if (entry.first == std::type_index(typeid(T))) {
      entry.second = service;
      return;
    }
  m_services.emplace_back(typeid(T), service);
}

template <class T>
T& Scene::extension() {
  for (auto& entry : m_extensions)
    if (entry.first == std::type_index(typeid(T))) return *static_cast<T*>(entry.second.get());
  auto made = std::make_shared<T>();
  m_extensions.emplace_back(typeid(T), made);
  return *made;
}

template <class T>
T* Scene::service() const {
  for (const auto& entry : m_services)
    if (entry.first == std::type_index(typeid(T))) return static_cast<T*>(entry.second);
  return nullptr;
}

}  // namespace engine
