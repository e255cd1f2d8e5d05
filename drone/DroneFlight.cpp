// Drone_controleNew's flight: physics step (thrust, attitude, battery), wind, ground cushion, speed, range, survey.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "drone/DroneContact.h"
#include "drone/Drone_controleNew.h"
#include "drone/rules/FlightModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/SceneMessages.h"

namespace drone {

using foundation::Receiver;
using foundation::Scope;

namespace {
// Spin direction of each propeller of a motor set, by rotor count.
constexpr float kSpin3[3] = {-1, 1, -1};
constexpr float kSpin4[4] = {1, -1, -1, 1};
constexpr float kSpin6[6] = {1, -1, -1, 1, 1, -1};
}  // namespace

void Drone_controleNew::onPhysicsStep() {
  if (ifListen) ListenInput();
  cameraStep();
  readControls();
  batteryStep();
  // SpeedCalculator sets this flag again when its wait is over. Clearing it before the start keeps
  // a second measurement from beginning while one is still pending.
  if (order) {
    order = false;
    startSequence(SpeedCalculator());
  }
  // Runs before attitudeStep refreshes ifStabil, so the wind acts on whether the sticks were
  // released in the previous step.
  if (ifStabil && pActive) StabilizateCopter();
  // Called with the engine off too, so the propellers visibly run down. From a spin of 150 the
  // loss of 1 per step below takes 150 steps.
  spinPropellers();
  if (pActive) {
    DroneControll();
    Potoki_Vozduha_ot_zemli();
    attitudeStep();
  } else if (pRotateLopast > 0.0f) {
    // Floored like the throttle's run-down: a fraction left over must end at exactly 0, the
    // spin at which the engine sound falls silent.
    pRotateLopast = std::max(0.0f, pRotateLopast - 1.0f);
  }
  // The engine keys are read after the forces, so a press takes effect in the next step. If both
  // keys go down together, off wins because it is handled last.
  if (engine::InputState* in = input()) {
    engine::AudioSource* sound = ownSound();
    if (m_engineOnKey.pressed(*in)) {
      pActive = true;
      if (sound) sound->play();
    }
    if (m_engineOffKey.pressed(*in)) {
      pActive = false;
      if (sound) sound->stop();
    }
  }
}

void Drone_controleNew::batteryStep() {
  if (pDead) return;
  hitPoints -= pSpeedRazryadBattary;
  const engine::AudioSource* sound = ownSound();
  if (hitPoints < 10.0f && !(sound && sound->isPlaying())) {
    playOwnSound(pSounLowBattery);
    foundation::send(gameObject(), "AnimLampochki", 1, Scope::Broadcast, Receiver::Optional);  // lamp or none
  }
  if (hitPoints < 0.0f) startSequence(Detonate());
}

void Drone_controleNew::spinPropellers() {
  const float* spin = nullptr;
  switch (pCurrentSelFrameProgress) {
    case 1: spin = kSpin3; break;
    case 2: spin = kSpin4; break;
    case 3: spin = kSpin6; break;
    default: return;
  }
  // Propellers are numbered from 1, and a null from propeller() ends the set. It must come no
  // later than one past the rotor count, because spin holds just 3, 4 or 6 entries. A handle whose
  // object is gone skips that propeller and the loop goes on.
  for (int i = 1;; ++i) {
    engine::ObjectHandle* handle = propeller(pCurrentSelFrameProgress, pCurrentSelMotorProgress, i);
    if (!handle) return;
    if (engine::GameObject* prop = handle->get())
      prop->transform().rotate({0.0f, 0.0f, spin[i - 1] * pRotateLopast}, engine::Space::Self);
  }
}

void Drone_controleNew::DroneControll() {
  const glm::quat q = engine::eulerToQuat({Yaw_Axis_Y * 50.0f, Pitch_Axis_X * -50.0f, 0.0f});
  pRotateSoundCoef = std::fabs(q.y * 0.5f);
  pVisotaJoy = throttleFraction(Yaw_Axis_Y);
  if (pVisotaJoy > 0.1f) {
    pRotateLopast = pVisotaJoy * 300.0f;
    PlayFxStart();
  } else if (pRotateLopast > 0.0f) {
    pRotateLopast = std::max(0.0f, pRotateLopast - 1.0f);
    if (pRotateLopast < 10.0f) PlayFxStop();
  }
  engineSound();
  pVisotaJoy_Popolam = controlAuthority(pVisotaJoy);

  engine::Rigidbody* rb = body();
  if (!rb) return;
  rb->angularDrag = pVisotaJoy >= 0.1f ? 6.5f : 0.01f;
  ThrustInput thrust;
  thrust.throttle = pVisotaJoy;
  thrust.motorFactor = pSpeedVisota;
  thrust.mass = rb->mass();
  thrust.verticalVelocity = rb->velocity().y;
  thrust.damaged = ifDamaged;
  if (ifDamaged) thrust.damageFactor = scene().random().range(0.7f, 1.1f);
  rb->addRelativeForce({0.0f, thrustForce(thrust), 0.0f});
  rb->addRelativeTorque({0.0f, Pitch_Axis_X * (SpeedYaw / 50.0f) * pVisotaJoy_Popolam, 0.0f});

  pUpDown = std::fabs(Yaw_Axis_Y) > 0.9f;
  pRotate = std::fabs(Pitch_Axis_X) > 0.1f;
  pNaklon = std::fabs(Tilt_Axis_Y) > 0.1f || std::fabs(Tilt_Axis_X) > 0.1f;
}

void Drone_controleNew::attitudeStep() {
  pTempnaclonCombine = std::sqrt(pTempNaklonY * pTempNaklonY + pTempNaklonX * pTempNaklonX);
  const bool handsOff = !pUpDown && !pNaklon && !pRotate;
  ifStabil = handsOff;
  SpeedAngelStabil = handsOff ? kHandsOffDivisor : kSteeringDivisor;

  const glm::vec3 euler = transform().localEulerAngles();
  pX = euler.x;
  // pY holds the z angle. Roll is handled about x and pitch about z in the torques below.
  pY = euler.z;
  pTempNaklonX = signedAngle(pX);
  pTempNaklonY = signedAngle(pY);

  // SwitchRot clears pSwitchRotCheck for half a second, so a stunt is flagged once and
  // pRotateCheck stays set that long even if the drone leaves the band at once.
  if (pSwitchRotCheck) {
    if (inStuntBand(pX) || inStuntBand(pY)) startSequence(SwitchRot());
    else pRotateCheck = false;
  }

  engine::Rigidbody* rb = body();
  if (!rb) return;
  // The stick asks for an angle, not a turning rate: half deflection with a maximum of 40 aims at
  // 20, and a centred stick aims at level.
  const float targetRoll = Tilt_Axis_X * static_cast<float>(MaxAngelRoll);
  if (targetRoll != pTempNaklonX)
    rb->addRelativeTorque({attitudeTorque(targetRoll, pTempNaklonX, SpeedAngelStabil, pVisotaJoy_Popolam), 0.0f, 0.0f});
  const float targetPitch = Tilt_Axis_Y * static_cast<float>(MaxAngel);
  if (targetPitch != pTempNaklonY)
    rb->addRelativeTorque({0.0f, 0.0f, attitudeTorque(targetPitch, pTempNaklonY, SpeedAngelStabil, pVisotaJoy_Popolam)});
}

bool Drone_controleNew::firstOtherHit(glm::vec3 origin, glm::vec3 direction, float maxDistance, float& distance,
                                      std::string* tag) const {
  // The drone's own colliders and propeller volumes sit on the probe's path; they are no ground
  // and no wall.
  const auto hit = engine::raycastIgnoring(scene(), gameObject(), origin, direction, maxDistance);
  if (!hit) return false;
  distance = hit->distance;
  if (tag) *tag = hit->object->tag();
  return true;
}

// Adds lift near the ground, straight up in the world whatever the tilt. It needs the ultrasonic
// sensor flag and a surface closer than kCushionHeight.
void Drone_controleNew::Potoki_Vozduha_ot_zemli() {
  float distance = 0.0f;
  if (!ifSensorUltra || !firstOtherHit(transform().position(), {0.0f, -1.0f, 0.0f}, INFINITY, distance)) return;
  if (distance >= kCushionHeight) return;
  if (engine::Rigidbody* rb = body()) rb->addForce({0.0f, cushionForce(distance, pVisotaJoy), 0.0f});
}

void Drone_controleNew::StabilizateCopter() {
  const engine::GameObject* start = pPoitnWindEnd.get();
  const glm::vec3 from = start ? start->transform().position() : transform().position();
  const glm::vec3 to = from + glm::vec3(30.0f, 0.0f, 0.0f);
  if (engine::GameObject* end = pPoitnWind.get()) end->transform().setPosition(to);
  float distance = 0.0f;
  // Looks 30 units along +x for a wall. The wind blows mostly towards -x, so a hit means shelter
  // and cancels it, while the random pushes on the other two axes remain.
  pWindStena = firstOtherHit(from, to - from, glm::length(to - from), distance) ? 0.0f : 1.0f;

  const float w = pWind * windShare(pCurrentSelFrameProgress);
  engine::Random& random = scene().random();
  const float u1 = random.range(-pForceUp, pForceUp);
  const float u2 = random.range(-pForceUp, pForceUp);
  engine::Rigidbody* rb = body();
  if (!rb) return;
  rb->addForce({w * pWindStena, u1, u2});
  if (GpsStabil) rb->addTorque({0.0f, 0.0f, w * pWindStena / 30.0f});
}

engine::Sequence Drone_controleNew::windStart() {
  engine::Random& random = scene().random();
  const float k = random.range(1.0f, 1.5f);
  // With pForceWind 2 and k 1.5 the wind lies between -3 and 0.5, so it is mostly negative.
  pWind = random.range(-(pForceWind * k), 0.5f);
  co_await engine::wait(random.range(3, 5));
  windEnd();
}

void Drone_controleNew::windEnd() { restartLoop(m_windCycle, windStart()); }

engine::Sequence Drone_controleNew::SpeedCalculator() {
  co_await engine::wait(0.1);
  if (const engine::Rigidbody* rb = body()) pSpeedReal = speedMeasure(rb->velocity());
  windNoise();
  order = true;
}

// Repeats every half second through OnRayOut. The range check and wash effects run even with the
// engine off.
engine::Sequence Drone_controleNew::OnRay() {
  if (pActive) {
    if (ifDamaged) {
      replayAt(pParticleFx_Collision, transform().position());  // the smoke of a damaged drone
    } else if (engine::Rigidbody* rb = body()) {
      engine::Random& random = scene().random();
      const float t1 = random.range(-0.025f, 0.025f);
      const float t2 = random.range(-0.025f, 0.025f);
      const float t3 = random.range(-0.025f, 0.02f);
      rb->addTorque({t1, t2, t3});
    }
  }
  UpdateDistanceToPult();
  if (pCurrentSelTELProgress == 1 && pActive) UpdateTelemetry();
  washEffects();
  co_await engine::wait(0.5);
  OnRayOut();
}

void Drone_controleNew::OnRayOut() { restartLoop(m_survey, OnRay()); }

void Drone_controleNew::UpdateDistanceToPult() {
  toPultDist = glm::distance(transform().position(), endPosition);
  // At half of kControlRange the fraction is 0.5, which radioNoise uses as its volume. Reaching
  // the full range destroys the drone.
  DistFraction = std::clamp(toPultDist / kControlRange, 0.0f, 1.0f);
  if (DistFraction >= 1.0f) startSequence(Detonate());
  else radioNoise();
}

engine::Sequence Drone_controleNew::SwitchRot() {
  pSwitchRotCheck = false;
  pRotateCheck = true;
  co_await engine::wait(0.5);
  pSwitchRotCheck = true;
}

}  // namespace drone
