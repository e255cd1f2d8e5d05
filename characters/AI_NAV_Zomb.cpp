#include "characters/AI_NAV_Zomb.h"

#include <glm/geometric.hpp>

#include "characters/NamedClips.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "foundation/SceneMessages.h"

namespace characters {

using Z = AI_NAV_Zomb;

namespace {
constexpr float kFade = 0.3f;          // seconds of each cross-fade
constexpr float kWindUpLead = 0.5f;    // the wind-up sounds this long before the blow's window
constexpr float kDamageSpread = 5.0f;
}  // namespace

void AI_NAV_Zomb::describe(engine::ClassBuilder<AI_NAV_Zomb>& c) {
  c.field("seeDistance", &Z::seeDistance).field("attackDistance", &Z::attackDistance).field("deley", &Z::deley);
  c.field("damage", &Z::damage).field("animMin", &Z::animMin).field("animMax", &Z::animMax);
  c.field("idleAnimation", &Z::idleAnimation).field("walkAnimation", &Z::walkAnimation);
  c.field("attackAnimation", &Z::attackAnimation).field("attackSound", &Z::attackSound);
  c.field("preAttackSound", &Z::preAttackSound).field("target", &Z::target).field("time", &Z::time);
  c.field("pTtime", &Z::pTtime);
}

engine::Animation* AI_NAV_Zomb::animation() const { return gameObject().getComponentInChildren<engine::Animation>(); }
engine::NavMeshAgent* AI_NAV_Zomb::agent() const { return gameObject().getComponent<engine::NavMeshAgent>(); }

void AI_NAV_Zomb::onStart() {
  addNamedClips(animation(), {{idleAnimation, "idle"}, {walkAnimation, "walk"}, {attackAnimation, "attack"}});
  target = engine::ObjectHandle(scene().findWithTag("Player"));
}

void AI_NAV_Zomb::onPhysicsStep() {
  engine::GameObject* player = target.get();
  if (!player) return;
  engine::Animation* a = animation();
  engine::NavMeshAgent* nav = agent();
  const glm::vec3 at = transform().position();
  const float d = glm::distance(at, player->transform().position());
  if (d >= seeDistance) {
    if (a) a->crossFade("idle", kFade);
    if (nav) nav->setEnabled(false);
    return;
  }
  if (d > attackDistance) {
    if (a) a->crossFade("walk", kFade);
    if (nav) {
      nav->setEnabled(true);
      nav->setDestination(player->transform().position());
    }
    return;
  }
  const float now = float(scene().clock().time());
  if (now <= time) return;
  if (nav) nav->setEnabled(false);
  if (a) a->crossFade("attack", kFade);
  const engine::AnimationState* attack = a ? a->state("attack") : nullptr;
  pTtime = attack ? attack->time : 0.0f;
  time = now + deley;
  if (pTtime > animMin - kWindUpLead && pTtime < animMax - kWindUpLead && !preAttackSound.empty())
    engine::AudioSource::playClipAtPoint(scene(), preAttackSound, at);
  if (pTtime > animMin && pTtime < animMax) {
    const float blow = scene().random().range(damage - kDamageSpread, damage + kDamageSpread);
    foundation::send(*player, "ApplyDamage", blow, foundation::Scope::Object, foundation::Receiver::Optional);
    if (!attackSound.empty()) engine::AudioSource::playClipAtPoint(scene(), attackSound, at);
  }
}

}  // namespace characters
