// Drone_controleNew's damage: hits and their effects, hard collisions and side landings, the crash sequence.
#include "drone/rules/DamageRules.h"
#include "drone/DroneContact.h"
#include "drone/Drone_controleNew.h"
#include "drone/rules/FlightModel.h"
#include "drone/part_broken.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassInfo.h"
#include "foundation/SceneMessages.h"

namespace drone {

using foundation::Receiver;
using foundation::Scope;

namespace {

// The length of a named clip in seconds, 0 when the scene has no such clip.
float clipLength(engine::Scene& scene, const std::string& clip) {
  if (clip.empty()) return 0.0f;
  const engine::AudioClipPtr data = engine::AudioScene::of(scene).findClip(clip);
  return data ? data->length() : 0.0f;
}

// The collider of a contact, if it still sits on its object.
engine::Collider* stillThere(engine::GameObject& object, const engine::Collider* collider) {
  // Only addresses are compared, and the stored pointer is never followed, because the collider
  // may have been destroyed since the touch.
  for (const auto& component : object.components())
    if (component.get() == collider) return static_cast<engine::Collider*>(component.get());
  return nullptr;
}

}  // namespace

void Drone_controleNew::GetHit(float damage) { ApplyDamage(damage); }

void Drone_controleNew::ApplyDamage(float damage) {
  if (hitPoints < 0.0f) return;
  hitPoints -= damage;
  const double now = scene().clock().time();
  const float bigLength = clipLength(scene(), painBig);
  const float littleLength = clipLength(scene(), painLittle);
  if (now <= gotHitTimer || bigLength <= 0.0f || littleLength <= 0.0f) return;

  if (!ExpertMode) {
    foundation::send(gameObject(), "SendSpeed", pSpeedReal, Scope::Broadcast, Receiver::Required);
    foundation::send(gameObject(), "inputAlive", true, Scope::Broadcast, Receiver::Required);
  }
  // The lamp is an accessory of the race and mission drones; free flight has none.
  foundation::send(gameObject(), "AnimLampochki", 0.5f, Scope::Broadcast, Receiver::Optional);
  switch (hitStrength(damage)) {
    case HitStrength::Big: {
      gotHitTimer = static_cast<float>(now) + 2.0f * bigLength;
      replayAt(pParticleFx_Collision, transform().position());
      startSequence(ApplyCameraFX());
      const engine::AudioSource* sound = ownSound();
      if (!(sound && sound->isPlaying())) playOwnSound(painBig);
      break;
    }
    case HitStrength::Small:
      gotHitTimer = static_cast<float>(now) + 2.0f * littleLength;
      startSequence(ApplyCameraFX());
      break;
    case HitStrength::None:
      break;
  }
}

void Drone_controleNew::onCollisionEnter(const engine::Collision& collision) {
  sideLandingCheck();
  // A part that just broke off this drone starts inside it; that touch is no impact.
  if (const auto* part = collision.gameObject().getComponent<part_broken>(); part && part->RootObj.get() == &gameObject())
    return;
  // Handle, collider address and tag are copied because the sequence may go on for seconds after
  // this callback and its collision have ended.
  Contact contact{collision.gameObject().handle(), collision.collider, collision.gameObject().tag()};
  startSequence(collisionSequence(std::move(contact)));
}

// The contact is taken by value so that it lives inside the sequence across its waits.
engine::Sequence Drone_controleNew::collisionSequence(Contact contact) {
  engine::GameObject* other = contact.other.get();
  if (!other || !stillThere(*other, contact.collider)) co_return;
  pVelocityMax = 50.0f;
  const bool big = scene().random().range(0, 2) == 1;
  if (const engine::AudioSource* sound = ownSound(); !(sound && sound->isPlaying())) playOwnSound(big ? painBig : painLittle);

  if (contact.tag == "waters" && !pDead) {
    replayAt(pParticleFx_Collision_Water, transform().position());
    ApplyDamage(100.0f);
    // The water lets the drone sink for a while, then is solid again.
    contact.collider->setTrigger(true);
    co_await engine::wait(2.0);
    // The water may have been removed during the wait, so both the object and its collider are
    // looked up again.
    other = contact.other.get();
    if (other)
      if (engine::Collider* water = stillThere(*other, contact.collider)) water->setTrigger(false);
  }

  // After a water landing, speed and pDead are those at the end of the wait, not at the touch.
  const ImpactOutcome outcome = impactOutcome(pSpeedReal, contact.tag, ExpertMode, !pDead);
  if (outcome.droneDamage > 0.0f) ApplyDamage(outcome.droneDamage);
  // Resolved again because the damage just applied sends messages whose handlers might remove the
  // object.
  other = contact.other.get();
  if (outcome.otherMessage && other)
    foundation::send(*other, std::string_view(outcome.otherMessage), outcome.otherDamage, Scope::Broadcast, Receiver::Optional);
  if (outcome.crash) startSequence(Detonate());
}

void Drone_controleNew::onCollisionStay(const engine::Collision&) { sideLandingCheck(); }

// Runs on first touch and during contact, so a drone that tips over after landing crashes as well.
void Drone_controleNew::sideLandingCheck() {
  if (!pActive) return;
  // One crash start per qualifying angle; the second finds the drone already crashed.
  if (inSideLandingBand(pX)) startSequence(Detonate());
  if (inSideLandingBand(pY)) startSequence(Detonate());
}

// The component is found by its registered class name, so this code does not depend on the
// mission's type. Components without class information are skipped.
bool Drone_controleNew::raceControllerEnabled() const {
  for (const auto& component : gameObject().components())
    if (component->classInfo() && component->classInfo()->name == "Mission_01") return component->enabled();
  return false;
}

engine::Sequence Drone_controleNew::Detonate() {
  if (pDead) co_return;
  ViewMenus(true);
  pTempBonusCount = 0;
  pDead = true;
  if (engine::Rigidbody* rb = body()) {
    rb->setVelocity(rb->velocity() * 2.0f);
    rb->angularDrag = 0.01f;
  }
  foundation::send(gameObject(), "SendSpeed", pSpeedReal, Scope::Broadcast, Receiver::Required);
  foundation::send(gameObject(), "HideParts", {}, Scope::Broadcast, Receiver::Required);
  foundation::send(gameObject(), "Off_Cam_h2d", {}, Scope::Broadcast, Receiver::Optional);
  if (!die.empty()) engine::AudioSource::playClipAtPoint(scene(), die, transform().position());
  ChangeActive(false);
  TimeScale(0.3f);
  engine::AudioSource* sound = ownSound();
  if (sound) sound->pitch = scene().random().range(0.3f, 0.4f);

  co_await engine::wait(1.5);

  if ((sound = ownSound())) sound->pitch = 1.0f;
  if (raceControllerEnabled()) {
    foundation::send(gameObject(), "FieldMission", std::string_view("You have Crashed!"), Scope::Broadcast,
                     Receiver::Required);
  } else {
    startSequence(StartDrone());
    ViewMenus(false);
  }
}

// Without a prefab assigned this does nothing.
void Drone_controleNew::Explode() {
  if (const engine::GameObject* prefab = objExplode.get())
    scene().instantiate(*prefab, transform().position(), transform().rotation());
}

}  // namespace drone
