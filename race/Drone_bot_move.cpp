#include "race/Drone_bot_move.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/store/Store.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "race/RaceUi.h"

namespace race {

using B = Drone_bot_move;
using foundation::Receiver;
using foundation::Scope;

namespace {
constexpr float kNearTarget = 2.0f;      // metres within which the bot coasts
constexpr float kPropellerSpin = 5000.0f;  // degrees per second
constexpr float kPitchStep = 0.05f;      // engine pitch change per step
}  // namespace

void Drone_bot_move::describe(engine::ClassBuilder<Drone_bot_move>& c) {
  c.field("target", &B::target).field("ifLive", &B::ifLive).field("aEngine", &B::aEngine);
  c.field("aCollisionProp", &B::aCollisionProp).field("aCollision_a", &B::aCollision_a);
  c.field("aCollision_b", &B::aCollision_b).field("speed", &B::speed).field("DroneObect", &B::DroneObect);
  c.field("Obj_Motor_1", &B::Obj_Motor_1).field("Obj_Motor_2", &B::Obj_Motor_2).field("Obj_Motor_3", &B::Obj_Motor_3);
  c.field("Obj_Motor_4", &B::Obj_Motor_4).field("Obj_Motor_5", &B::Obj_Motor_5).field("Obj_Motor_6", &B::Obj_Motor_6);
  c.field("order", &B::order).field("startPoint", &B::startPoint).field("finishPoint", &B::finishPoint);
  c.field("startRot", &B::startRot).field("finishRot", &B::finishRot).field("pSpeedReal", &B::pSpeedReal);
  c.field("pSpeedRot", &B::pSpeedRot).field("distToPoint", &B::distToPoint).field("tempSpeed", &B::tempSpeed);
  c.field("objSled", &B::objSled).field("difficulityBot", &B::difficulityBot);
  c.field("pPauseTimeRand", &B::pPauseTimeRand);
  c.op("SetTarget", &B::SetTarget).op("startRace", &B::startRace).op("StartingRace", &B::StartingRace);
  c.op("Detonate", &B::Detonate).op("SetVolumeOff", &B::SetVolumeOff).op("SetVolumeOn", &B::SetVolumeOn);
}

// Spreads the bots out in time, both when they are placed and when they start: "Drone_Bot_4" waits
// 0.6 s. A name not listed here gets no delay.
double Drone_bot_move::startDelay(const std::string& name) {
  if (name == "Drone_Bot_3") return 0.1;
  if (name == "Drone_Bot_4") return 0.6;
  if (name == "Drone_Bot_6") return 0.95;
  return 0.0;
}

// No thrust within 2 m, so the bot coasts up to its path point. Farther away the track number adds
// to the base: base 10 on track 5 gives 10 + 5 / 2.45, about 12.04.
float Drone_bot_move::thrustFactor(float baseSpeed, float distance, float track) {
  return distance < kNearTarget ? 0.0f : baseSpeed + track / 2.45f;
}

// Looked up on each call and null when the object has no such component, hence the checks in the
// callers.
engine::Rigidbody* Drone_bot_move::body() const { return gameObject().getComponent<engine::Rigidbody>(); }
engine::AudioSource* Drone_bot_move::sound() const { return gameObject().getComponent<engine::AudioSource>(); }

void Drone_bot_move::toPath(engine::OperationName name, const engine::MessageArg& arg) {
  if (engine::GameObject* path = target.get()) foundation::send(*path, name, arg, Scope::Broadcast, Receiver::Required);
}

void Drone_bot_move::SetTarget(engine::ObjectHandle path) {
  target = path;
  if (engine::Rigidbody* rb = body()) rb->useGravity = false;
}

engine::Sequence Drone_bot_move::startRace(engine::ObjectHandle place) {
  if (engine::AudioSource* s = sound()) {
    s->stop();
    s->pitch = 1.0f;
    s->volume = 0.0f;
  }
  setShown(objSled, false);
  ifLive = false;
  toPath("GoToWaypoint", 1);
  toPath("Stop");
  if (engine::Rigidbody* rb = body()) rb->sleep();
  co_await engine::wait(startDelay(gameObject().name()));
  if (const engine::GameObject* p = place.get()) {
    if (engine::Rigidbody* rb = body()) {
      rb->movePosition(p->transform().position());
      rb->moveRotation(p->transform().rotation());
    }
    transform().setPosition(p->transform().position());
    transform().setRotation(p->transform().rotation());
  }
  if (engine::Rigidbody* rb = body()) {
    rb->wakeUp();
    rb->useGravity = true;
  }
  ifLive = false;
  if (engine::AudioSource* s = sound()) s->stop();
  const engine::Store* store = scene().service<engine::Store>();
  difficulityBot = store ? static_cast<float>(store->getInt(foundation::kCurrentSelectLevel)) : 0.0f;
}

void Drone_bot_move::release() {
  ifLive = true;
  if (engine::Rigidbody* rb = body()) rb->useGravity = false;
  if (engine::AudioSource* s = sound()) {
    s->clip = aEngine;
    s->loop = true;
    s->play();
  }
}

engine::Sequence Drone_bot_move::StartingRace() {
  co_await engine::wait(startDelay(gameObject().name()));
  release();
  toPath("StartMove");
  // startRace muted the engine sound, so the volume has to come back here.
  if (engine::AudioSource* s = sound()) s->volume = 1.0f;
  setShown(objSled, true);
}

engine::Sequence Drone_bot_move::Detonate() {
  ifLive = false;
  if (engine::Rigidbody* rb = body()) rb->useGravity = true;
  if (engine::AudioSource* s = sound()) {
    s->stop();
    s->pitch = 1.0f;
    if (!aCollisionProp.empty()) s->playOneShot(aCollisionProp);
  }
  pPauseTimeRand = 5;
  toPath("Pause", static_cast<float>(pPauseTimeRand));
  co_await engine::wait(pPauseTimeRand);
  if (const engine::GameObject* path = target.get()) {
    if (engine::Rigidbody* rb = body()) {
      rb->movePosition(path->transform().position());
      rb->setVelocity(glm::vec3(0.0f));
      rb->setAngularVelocity(glm::vec3(0.0f));
    }
    transform().setPosition(path->transform().position());
  }
  // The trail starts again where the bot goes on, instead of a streak from where it fell.
  if (engine::GameObject* sled = objSled.get())
    if (auto* trail = sled->getComponent<engine::TrailRenderer>()) trail->clear();
  release();
}

void Drone_bot_move::SetVolumeOff() {
  if (engine::AudioSource* s = sound()) s->stop();
}

void Drone_bot_move::SetVolumeOn() {
  // Only a live bot gets its engine sound back; one that is waiting or crashed stays silent until
  // release().
  if (engine::AudioSource* s = sound(); s && ifLive) s->play();
}

// Measures movement and turning over about 0.1 s. Setting `order` at the end lets onPhysicsStep
// begin the next sample, so the samples follow one another.
engine::Sequence Drone_bot_move::speedSample() {
  startPoint = transform().position();
  startRot = transform().eulerAngles().y;
  if (const engine::GameObject* path = target.get())
    distToPoint = glm::distance(startPoint, path->transform().position());
  co_await engine::wait(0.1);
  finishPoint = transform().position();
  finishRot = transform().eulerAngles().y;
  // A scaled figure, not metres per second: 0.4 m moved during the wait gives 20.
  pSpeedReal = glm::distance(startPoint, finishPoint) * 50.0f;
  pSpeedRot = startRot - finishRot;
  order = true;
}

void Drone_bot_move::onPhysicsStep() {
  const float dt = scene().clock().deltaTime();
  engine::Rigidbody* rb = body();
  engine::GameObject* model = DroneObect.get();
  const engine::GameObject* path = target.get();
  if (ifLive) {
    if (path && rb) {
      const glm::vec3 to = path->transform().position() - transform().position();
      // At almost no distance there is no direction to look in, so the bot keeps its heading.
      if (glm::length(to) > 1e-3f) {
        transform().lookAt(path->transform().position());
        rb->moveRotation(transform().rotation());
      }
    }
    // distToPoint dates from the start of the latest sample, so coasting begins and ends slightly
    // late.
    tempSpeed = thrustFactor(speed, distToPoint, difficulityBot);
    // Pushes along the bot's own forward axis, whatever its heading: with a step of 0.02 s and
    // tempSpeed 12 the force is 24.
    if (rb) rb->addRelativeForce(glm::vec3(0.0f, 0.0f, dt * 100.0f * tempSpeed));
    for (const engine::ObjectHandle* motor : {&Obj_Motor_1, &Obj_Motor_2, &Obj_Motor_3, &Obj_Motor_4, &Obj_Motor_5, &Obj_Motor_6})
      if (engine::GameObject* m = motor->get())
        m->transform().setLocalRotation(m->transform().localRotation() *
                                        glm::angleAxis(glm::radians(dt * kPropellerSpin), glm::vec3(0, 1, 0)));
    if (model) {
      // Leans the visible model only, not the body. pSpeedReal 20 at difficulty 3 pitches it 5
      // degrees, and a turn of 2 degrees between samples rolls it 14. The slerp eases towards
      // this, with its weight capped at 1 so that a long step cannot overshoot.
      const glm::quat lean = engine::eulerToQuat({pSpeedReal * difficulityBot / 12.0f, 0.0f, pSpeedRot * 7.0f});
      model->transform().setLocalRotation(glm::slerp(model->transform().localRotation(), lean, std::min(1.0f, 2.0f * dt)));
    }
  } else if (model) {
    model->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  // `order` is cleared before the sample starts, so later steps do not start a second one while it
  // runs. The path's speed is refreshed at the same pace: difficulty 2 sends 9.5.
  if (order) {
    order = false;
    startSequence(speedSample());
    toPath("ChangeSpeed", difficulityBot + 7.5f);
  }
  if (engine::AudioSource* s = sound()) {
    // pSpeedReal 20 asks for a pitch of 1.4. The pitch moves by 0.05 a step and steps down when
    // equal, so it hovers around the wanted value instead of settling.
    const float wanted = pSpeedReal / 50.0f + 1.0f;
    s->pitch += s->pitch < wanted ? kPitchStep : -kPitchStep;
  }
}

void Drone_bot_move::onCollisionEnter(const engine::Collision& collision) {
  if (collision.contacts.empty()) return;
  // In flight any contact counts as a crash. A bot that is not live only plays one of two bump
  // sounds, picked at random, and sends the lamp message below.
  if (ifLive) {
    startSequence(Detonate());
    return;
  }
  if (engine::AudioSource* s = sound()) {
    const std::string& bump = scene().random().value() < 0.5f ? aCollision_a : aCollision_b;
    if (!bump.empty()) s->playOneShot(bump);
  }
  foundation::send(gameObject(), "AnimLampochki", 1, Scope::Broadcast, Receiver::Required);
}

}  // namespace race
