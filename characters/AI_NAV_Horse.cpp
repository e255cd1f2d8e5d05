#include "characters/AI_NAV_Horse.h"

#include <glm/geometric.hpp>

#include "characters/NamedClips.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "foundation/SceneMessages.h"

namespace characters {

using H = AI_NAV_Horse;

namespace {
constexpr float kWalkSpeed = 2.0f;    // m/s
constexpr float kGallopSpeed = 7.0f;
constexpr float kFade = 0.5f;         // seconds of each cross-fade

engine::AudioSource* hooves(const engine::ObjectHandle& source, const engine::GameObject& own) {
  const engine::GameObject* o = source ? source.get() : &own;
  return o ? o->getComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void AI_NAV_Horse::describe(engine::ClassBuilder<AI_NAV_Horse>& c) {
  c.field("seeDistance", &H::seeDistance).field("runDistance", &H::runDistance).field("pDistance", &H::pDistance);
  c.field("pEnable", &H::pEnable).field("target", &H::target).field("loockAt", &H::loockAt);
  c.field("loockInvertTarget", &H::loockInvertTarget).field("idleAnimation", &H::idleAnimation);
  c.field("walkAnimation", &H::walkAnimation).field("runAnimation", &H::runAnimation).field("aSource", &H::aSource);
  c.field("WalkSound", &H::WalkSound).field("RunSound", &H::RunSound).field("IgagaSoundInst", &H::IgagaSoundInst);
  c.field("damage", &H::damage).field("deley", &H::deley).field("animMin", &H::animMin).field("animMax", &H::animMax);
  c.op("Attack", &H::Attack);
}

engine::Animation* AI_NAV_Horse::animation() const { return gameObject().getComponentInChildren<engine::Animation>(); }
engine::NavMeshAgent* AI_NAV_Horse::agent() const { return gameObject().getComponent<engine::NavMeshAgent>(); }

void AI_NAV_Horse::onStart() {
  addNamedClips(animation(), {{idleAnimation, "idle"}, {walkAnimation, "walk"}, {runAnimation, "run"}});
  target = engine::ObjectHandle(scene().find("Drone"));
  startSequence(neigh());
}

void AI_NAV_Horse::onFrame() {
  const engine::GameObject* drone = target.get();
  if (!drone) return;
  const float d = glm::distance(transform().position(), drone->transform().position());
  pDistance = d;
  if (!pEnable) return;
  if (d < runDistance)
    startSequence(gait("run", kGallopSpeed, RunSound, 0.9f));
  else if (d > runDistance && d < seeDistance)
    startSequence(gait("walk", kWalkSpeed, WalkSound, 1.0f));
  else if (d > seeDistance)
    startSequence(stand());
}

engine::Sequence AI_NAV_Horse::gait(const char* clip, float speed, const std::string& sound, float pitch) {
  pEnable = false;
  engine::Animation* a = animation();
  if (a) a->crossFade(clip, kFade);
  if (engine::NavMeshAgent* nav = agent()) {
    nav->setEnabled(true);
    nav->speed = speed;
    // The destination is where the far side of the pivot was before it turns to the drone now.
    if (const engine::GameObject* away = loockInvertTarget.get()) nav->setDestination(away->transform().position());
  }
  if (engine::GameObject* pivot = loockAt.get())
    if (const engine::GameObject* drone = target.get()) pivot->transform().lookAt(drone->transform().position());
  if (engine::AudioSource* s = hooves(aSource, gameObject())) {
    s->clip = sound;
    s->loop = true;
    s->pitch = pitch;
    s->play();
  }
  co_await engine::wait(a ? a->clipLength(clip) : 0.0f);
  pEnable = true;
}

engine::Sequence AI_NAV_Horse::stand() {
  pEnable = false;
  engine::Animation* a = animation();
  if (a) a->crossFade("idle", kFade);
  if (engine::NavMeshAgent* nav = agent()) nav->setEnabled(false);
  if (engine::AudioSource* s = hooves(aSource, gameObject())) s->stop();
  co_await engine::wait(a ? a->clipLength("idle") : 0.0f);
  pEnable = true;
}

engine::Sequence AI_NAV_Horse::neigh() {
  for (;;) {
    if (pDistance < seeDistance)
      if (const engine::GameObject* sound = IgagaSoundInst.get())
        scene().instantiate(*sound, transform().position(), transform().rotation());
    co_await engine::wait(double(scene().random().range(3, 7)));
  }
}

void AI_NAV_Horse::Attack() {
  if (engine::GameObject* drone = target.get())
    foundation::send(*drone, "ApplyDamage", damage, foundation::Scope::Object, foundation::Receiver::Optional);
}

}  // namespace characters
