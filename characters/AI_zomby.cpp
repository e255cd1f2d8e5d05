#include "characters/AI_zomby.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/SceneMessages.h"

namespace characters {

using foundation::Receiver;
using foundation::Scope;
using Z = AI_zomby;

void AI_zomby::describe(engine::ClassBuilder<AI_zomby>& c) {
  describeAs(c);
  c.field("doPatrol", &Z::doPatrol).field("searchMask", &Z::searchMask);
  c.op("StandWatch", &Z::StandWatch);
}

void AI_zomby::onStart() {
  attackRangeAmt = attackRange;
  if (!target.get())
    if (engine::GameObject* tagged = scene().findWithTag(targetTag())) target = tagged->handle();
  startSequence(doPatrol ? Patrol() : StandWatch());
}

engine::Sequence AI_zomby::pause() { co_await engine::next_physics_step(); }

bool AI_zomby::CanSeeTarget() const {
  const engine::GameObject* seen = target.get();
  return seen && lineReaches(*seen, attackRangeAmt, static_cast<std::uint32_t>(searchMask));
}

engine::Sequence AI_zomby::StandWatch() {
  if (engine::Animation* body = animation()) body->crossFade("ZombieIdleA", 0.3f);
  for (;;) {
    if (CanSeeTarget()) co_await AttackPlayer();
    co_await pause();
  }
}

engine::Sequence AI_zomby::AttackPlayer() {
  co_await AI::AttackPlayer();
  speedAmt = 1.0f;  // however the attack ended, it walks its patrol again
}

engine::Sequence AI_zomby::SearchPlayer(glm::vec3 position) {
  speedAmt = speed;  // it runs to where it last saw its prey
  co_await AI::SearchPlayer(position);
}

engine::Sequence AI_zomby::Shoot() {
  engine::Animation* body = animation();
  if (body) body->crossFade("ZombieAttack", 0.3f);
  speedAmt = 0.0f;
  foundation::send(gameObject(), "SetSpeed", 0.0f, Scope::Object, Receiver::Required);
  co_await engine::wait(delayShootTime);
  foundation::send(gameObject(), "Fire", {}, Scope::Broadcast, Receiver::Required);
  const float length = body ? body->clipLength("ZombieAttack") : 0.0f;
  co_await engine::wait(std::max(0.0f, length - delayShootTime) + scene().random().range(0.0f, 0.75f));
}

}  // namespace characters
