#include "characters/MEN_PILOT.h"

#include <string_view>

#include "combat/HitPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "foundation/SceneMessages.h"

namespace characters {

namespace {
using foundation::Receiver;
using foundation::Scope;
}  // namespace

using P = MEN_PILOT;

void MEN_PILOT::describe(engine::ClassBuilder<MEN_PILOT>& c) {
  describeAs(c);
  c.op("ApplyDamage", &P::ApplyDamage).op("GetHit", &P::GetHit).op("Detonate", &P::Detonate);
  c.op("Respawn", &P::Respawn).op("StopMove", &P::StopMove).op("Uklon", &P::Uklon);
  c.op("Croach", &P::Croach).op("Block", &P::Block);
}

void MEN_PILOT::onStart() {
  if (engine::GameObject* drone = scene().find("Drone")) obj_Attaked = drone->handle();
  Respawn();
}

void MEN_PILOT::Respawn() {
  hitPoints = 100.0f;
  if (engine::Collider* volume = ownCollider()) volume->setEnabled(true);
  startSequence(StopMove());
}

engine::Sequence MEN_PILOT::StopMove() {
  co_await engine::wait(scene().random().range(0.0f, 1.0f));
  fade("maleIdle_Pilot_sidit", 1.0f);
}

engine::Sequence MEN_PILOT::GetHit(float damage) {
  pEnable = false;
  fade("maleGetHit", 0.2f);
  spawn(voice_auch);
  spawn(fx_gethit);
  if (engine::GameObject* drone = obj_Attaked.get()) {
    foundation::send(*drone, "AplyScoreName", std::string_view("Attack Human! "), Scope::Broadcast, Receiver::Optional);
    foundation::send(*drone, "AplyGuiScore", -1, Scope::Broadcast, Receiver::Optional);
  }
  ApplyDamage(damage);
  co_await engine::wait(clipLength("maleGetHit"));
  pEnable = true;
  startSequence(StopMove());
}

void MEN_PILOT::ApplyDamage(float damage) {
  if (combat::takeDamage(hitPoints, damage)) startSequence(Detonate());
}

engine::Sequence MEN_PILOT::Detonate() {
  if (!ifAlive) co_return;  // he dies once, and the drone is told once
  pEnable = false;
  ifAlive = false;
  fade("maleDeath01", 0.2f);
  spawn(voice_destroy);
  spawn(fx_destroy, 0.6f);
  if (engine::Collider* volume = ownCollider()) volume->setEnabled(false);
  if (engine::GameObject* drone = obj_Attaked.get())
    foundation::send(*drone, "Detonate", {}, Scope::Broadcast, Receiver::Required);
  co_await engine::wait(clipLength("maleDeath01") * 0.5f);
  gameObject().destroy();
}

engine::Sequence MEN_PILOT::reaction(const char* clip, const engine::Prefab& voice) {
  pEnable = false;
  fade(clip, 0.2f);
  spawn(voice);
  co_await engine::wait(clipLength(clip));
  pEnable = true;
}

engine::Sequence MEN_PILOT::Uklon() { return reaction("maleSideDodge", voice_interest); }
engine::Sequence MEN_PILOT::Croach() { return reaction("maleCrouch", voice_interest2); }
engine::Sequence MEN_PILOT::Block() { return reaction("maleDuckBlock", voice_interest3); }

}  // namespace characters
