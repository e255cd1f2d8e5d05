#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
struct ClassInfo;
class Collider;
struct Collision;

/// A component of a game object with the engine's lifecycle. Calls reach only enabled behaviours
/// of objects that are active in the hierarchy:
///   onAwake      once, when the object is first active (after a whole scene or copy is built);
///   onEnable     after onAwake and whenever the behaviour or its object becomes active again;
///   onStart      once, before the behaviour's first frame or physics step;
///   onPhysicsStep every fixed physics step; onFrame every frame;
///   onCollision…/onTrigger… after the physics step in which contacts began, lasted or ended;
///   onPointerDown when a tap or click lands on the object's collider (engine/render/PointerPress.h);
///   onDisable    when the behaviour or its object stops being active, and before onDestroy;
///   onDestroy    at the end of the frame in which it or its object was destroyed.
/// Copies (see Scene::instantiate) are made with the class's copy constructor, which copies the
/// settings and state of the derived class but none of the engine's bookkeeping.
class Behaviour {
public:
  virtual ~Behaviour() = default;

  /// The object it is attached to; using a behaviour before it is attached is a programmer error.
  GameObject& gameObject() const {
    PROPSTORM_ASSERT(m_owner, "a behaviour was used before it was attached to an object");
    return *m_owner;
  }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return m_enabled; }
  void setEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// The registered class of this behaviour (name, settings, message operations), if any.
  const ClassInfo* classInfo() const { return m_classInfo; }
  /// Unique within its scene for the scene's lifetime; never 0.
  std::uint32_t serial() const { return m_serial; }

  /// The hooks called every step or for every contact, as bits: a behaviour is called only for
  /// the ones its class overrides.
  enum Hook : std::uint16_t {
    kPhysicsStepHook = 1u << 0,
    kFrameHook = 1u << 1,
    kCollisionEnterHook = 1u << 2,
    kCollisionStayHook = 1u << 3,
    kCollisionExitHook = 1u << 4,
    kTriggerEnterHook = 1u << 5,
    kTriggerStayHook = 1u << 6,
    kTriggerExitHook = 1u << 7,
    kCollisionHooks = kCollisionEnterHook | kCollisionStayHook | kCollisionExitHook,
    kTriggerHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook,
    kAllHooks = 0xFFu,
  };
  /// The hooks class T overrides (itself or through a base between it and Behaviour).
  template <class T>
  static constexpr std::uint16_t hooksOf();
  /// The hooks of this behaviour's class; all of them for a behaviour made without its type known.
  std::uint16_t hooks() const { return m_hooks; }

  /// Starts a timed sequence owned by this behaviour: it runs up to its first wait now and stops
  /// when the object is deactivated or destroyed (disabling the behaviour does not stop it).
  /// On an object that is not active in the hierarchy nothing starts and a warning is logged.
  SequenceId startSequence(Sequence sequence);
  void stopSequence(SequenceId id);
  void stopAllSequences();

protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : m_enabled(other.m_enabled) {}
  Behaviour& operator=(const Behaviour&) = delete;

  virtual void onAwake() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onPhysicsStep() {}
  virtual void onFrame() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  /// Contact events, delivered by the physics library after each physics step: enter once, stay
  /// every step while touching, exit once (also when either collider is disabled or destroyed).
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}

  /// A touch or the left mouse button went down over this object's collider, seen through the
  /// main camera; once per press, after the frame step.
  virtual void onPointerDown() {}

private:
  friend class Scene;
  friend class GameObject;
  friend class ContactDelivery;  // the physics library's event dispatcher
  friend class PointerPresses;   // the pointer's presses on colliders
  using CloneFn = std::unique_ptr<Behaviour> (*)(const Behaviour&);

  // The owner, serial, hooks and lifecycle flags come first, beside the table of virtual
  // functions: the scene's passes over many behaviours (waking, freeing) mostly read one line.
  GameObject* m_owner = nullptr;
  std::uint32_t m_serial = 0;
  std::uint16_t m_hooks = kAllHooks;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_startQueued = false;
  bool m_enableCalled = false;  // onEnable ran and onDisable has not yet
  bool m_destroyed = false;     // marked for removal at the end of the frame
  std::vector<SequenceId> m_sequences;
  const ClassInfo* m_classInfo = nullptr;
  CloneFn m_clone = nullptr;
};

template <class T>
constexpr std::uint16_t Behaviour::hooksOf() {
  // A class that does not override a hook names Behaviour's own, which is reachable from here
  // and of Behaviour's member type; an override is either out of reach (protected or private in
  // T) or of T's member type.
  std::uint16_t hooks = 0;
  if (!requires { requires std::is_same_v<decltype(&T::onPhysicsStep), void (Behaviour::*)()>; })
    hooks |= kPhysicsStepHook;
  if (!requires { requires std::is_same_v<decltype(&T::onFrame), void (Behaviour::*)()>; }) hooks |= kFrameHook;
  using OnCollision = void (Behaviour::*)(const Collision&);
  using OnTrigger = void (Behaviour::*)(Collider&);
  if (!requires { requires std::is_same_v<decltype(&T::onCollisionEnter), OnCollision>; }) hooks |= kCollisionEnterHook;
  if (!requires { requires std::is_same_v<decltype(&T::onCollisionStay), OnCollision>; }) hooks |= kCollisionStayHook;
  if (!requires { requires std::is_same_v<decltype(&T::onCollisionExit), OnCollision>; }) hooks |= kCollisionExitHook;
  if (!requires { requires std::is_same_v<decltype(&T::onTriggerEnter), OnTrigger>; }) hooks |= kTriggerEnterHook;
  if (!requires { requires std::is_same_v<decltype(&T::onTriggerStay), OnTrigger>; }) hooks |= kTriggerStayHook;
  if (!requires { requires std::is_same_v<decltype(&T::onTriggerExit), OnTrigger>; }) hooks |= kTriggerExitHook;
  return hooks;
}

}  // namespace engine
