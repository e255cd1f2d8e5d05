#include "characters/new_ai_team.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBounds.h"
#include "engine/physics/Physics.h"

namespace characters {

using T = new_ai_team;

void new_ai_team::describe(engine::ClassBuilder<new_ai_team>& c) {
  describeAs(c);
  c.field("defaulttarget", &T::defaulttarget).field("TargetTag", &T::TargetTag);
  c.op("SearchClosestTarget", &T::SearchClosestTarget);
}

void new_ai_team::onStart() {
  target = defaulttarget = gameObject().handle();
  SearchClosestTarget();
  startSequence(Patrol());
}

void new_ai_team::onFrame() {
  if (!target.get()) target = defaulttarget;
  if (hasNoTarget()) SearchClosestTarget();
}

void new_ai_team::SearchClosestTarget() {
  const engine::ObjectHandle before = target;
  const glm::vec3 at = transform().position();
  for (engine::Collider* volume : engine::overlapSphere(scene(), at, attackRange)) {
    const engine::Rigidbody* body = volume->attachedRigidbody();
    if (!body) continue;
    const glm::vec3 nearest = engine::rigidbodyBounds(*body).closestPoint(at);
    // An unset tag takes nothing, not every untagged body.
    if (!TargetTag.empty() && glm::distance(nearest, at) < attackRange && volume->gameObject().tag() == TargetTag)
      target = volume->gameObject().handle();
    // A later collider undoes a choice it cannot see: the last visible one stands.
    if (!CanSeeTarget()) target = before;
  }
}

engine::Sequence new_ai_team::patrolStep(engine::ObjectHandle goal) {
  if (CanSeeTarget()) co_await AttackPlayer();
  if (!CanSeeTarget()) {
    target = defaulttarget;
    SearchClosestTarget();
    if (engine::GameObject* waypoint = goal.get()) MoveTowards(waypoint->transform().position());
  }
  if (hasNoTarget()) SearchClosestTarget();
  if (!target.get()) target = defaulttarget;
}

bool new_ai_team::targetGone() {
  target = defaulttarget;
  return false;
}

engine::Sequence new_ai_team::Shoot() {
  co_await AI::Shoot();
  SearchClosestTarget();
}

}  // namespace characters
