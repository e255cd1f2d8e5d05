#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Collision.h"

namespace engine {

class Behaviour;

/// Keeps which collider pairs touch and turns the touches found in each physics step into the
/// behaviours' contact events: enter once, stay every step while touching, exit once. Events go
/// to the behaviours of each collider's object and of its Rigidbody's object when that differs.
/// Order after a step: the pairs that touch, in the order Bullet found them (enter or stay, first
/// collider's side before the second's), then the stays of pairs at rest, then the exits of pairs
/// that stopped touching. A behaviour hears only the hooks its class overrides.
///
/// What costs nothing per step: a pair that no behaviour on either side would hear (no class
/// there overrides a hook of the pair's kind) is never kept; a pair whose two sides are at rest
/// (sleeping bodies, still scenery) is not collected again, and only its stays are sent while
/// someone hears them, from the contacts it had when it came to rest.
class ContactDelivery {
public:
  /// Starts gathering the touches of a step.
  void beginStep();
  /// Whether any behaviour would hear the contacts of the pair `a`–`b`.
  bool heard(const Collider& a, const Collider& b) const;
  /// One touching pair found in the step: a contact point with its normal pointing towards `a`,
  /// and the velocities (m/s) each side went into the step with.
  void touch(Collider& a, Collider& b, const ContactPoint& pointTowardsA, glm::vec3 velocityA, glm::vec3 velocityB);
  /// Sends the events of the step gathered since beginStep.
  void deliver();
  /// Ends every pair `collider` takes part in, sending the exits now (it is leaving the world).
  void forget(Collider& collider);
  /// Pairs touching as of the last step.
  std::size_t pairCount() const { return m_pairs.size(); }

private:
  enum class Phase { Enter, Stay, Exit };
  struct Pair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    std::uint64_t seenInStep = 0;
    bool isNew = true;
    bool resting = false;  // both sides at rest: in m_resting, not collected
    std::vector<ContactPoint> contacts;  // normals towards a
    glm::vec3 velocityOfBRelativeToA{0.0f};
  };
  struct Event {
    std::uint64_t key;
    Phase phase;
    Pair exited;  // only for exits, whose pair has already left the table
  };

  static std::uint64_t keyOf(const Collider& a, const Collider& b);
  void send(const Pair& pair, Phase phase);
  void sendToSide(Collider& self, Collider& other, const Pair& pair, bool selfIsA, Phase phase);
  void flushQueue();
  void queueExit(std::unordered_map<std::uint64_t, Pair>::iterator it);
  /// The hooks of the behaviours that hear `collider`'s events, worked out again only after the
  /// scene's structure changed.
  static std::uint16_t hearingOf(const Collider& collider);

  std::unordered_map<std::uint64_t, Pair> m_pairs;
  std::vector<std::uint64_t> m_touchedThisStep;
  std::vector<std::uint64_t> m_watched;  // touched in the last step: an exit if not touched in this one
  std::vector<std::uint64_t> m_resting;
  std::vector<std::uint64_t> m_stillResting, m_ended;  // scratch of deliver, kept for its capacity
  std::vector<Event> m_queue;
  std::uint64_t m_step = 0;
  bool m_delivering = false;
  Collision m_scratch;  // reused for every collision callback
  std::vector<Behaviour*> m_receivers;
};

}  // namespace engine
