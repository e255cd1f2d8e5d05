#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace propstorm {

/// A fingerprint of what a scene simulates: its clock (physics steps, time scale), its random
/// generator, and for every object in hierarchy order its name, activity, world pose and its
/// Rigidbody's velocities. Pictures and sound are not in it.
std::uint64_t stateHash(engine::Scene& scene);

/// The state hash after every physics step of a scene, chained from one step to the next: two
/// runs that end with the same chain met the same state at every physics step.
class StateHashChain : public engine::SceneSystem {
public:
  /// Joins the scene's systems until destroyed.
  explicit StateHashChain(engine::Scene& scene);
  ~StateHashChain() override;
  StateHashChain(const StateHashChain&) = delete;
  StateHashChain& operator=(const StateHashChain&) = delete;

  /// Last of all, after everything a physics step changes.
  engine::SystemOrder order() const override { return engine::SystemOrder::Audio; }
  void physicsStep() override;
  /// The chain as 16 hexadecimal digits, as scenario files and their output write it.
  std::string text() const;

private:
  engine::Scene& m_scene;
  std::uint64_t m_chain;
};

}  // namespace propstorm
