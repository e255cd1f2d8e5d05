// Drone_controleNew's presentation: camera views and flashes, engine, radio and wind sounds, trail and wash.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <glm/geometric.hpp>

#include "drone/DroneContact.h"
#include "drone/rules/DroneParts.h"
#include "drone/Drone_controleNew.h"
#include "drone/rules/PresentationRules.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/TrailRenderer.h"
#include "engine/store/Store.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"

namespace drone {

using foundation::Receiver;
using foundation::Scope;

namespace {

// The rendering camera rides on the rig of the current view.
void attach(const engine::ObjectHandle& camera, const engine::ObjectHandle& rig) {
  engine::GameObject* c = camera.get();
  engine::GameObject* r = rig.get();
  if (!c || !r) return;
  // The camera takes the rig as its parent without keeping its world position, and the two lines
  // below clear its local offset, so it sits exactly on the rig and looks the same way.
  c->setParent(r, false);
  c->transform().setLocalPosition(glm::vec3(0.0f));
  // The glm constructor takes w first, so this is the identity rotation.
  c->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

constexpr float kBlackFlash = 0.0f;
constexpr float kGreyFlash = 0.5f;
constexpr float kPitchFloor = 0.8f;
constexpr float kDamagedWobble = 0.1f;
constexpr float kWashReach = 7.0f;    // metres below the drone
constexpr float kWashNearest = 0.1f;  // metres: the nearest surface counted for the emission rate

// Returns null for an empty reference and for an object without a source, so callers need a single
// check.
engine::AudioSource* sourceOf(const engine::ObjectHandle& object) {
  const engine::GameObject* o = object.get();
  return o ? o->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void Drone_controleNew::describePresentation(engine::ClassBuilder<Drone_controleNew>& c) {
  using D = Drone_controleNew;
  c.field("Engine_Chanel_low", &D::Engine_Chanel_low).field("Engine_Chanel_Medium", &D::Engine_Chanel_Medium);
  c.field("Engine_Chanel_High", &D::Engine_Chanel_High);
  c.field("Audio_Chanel_03", &D::Audio_Chanel_03).field("Audio_Chanel_04", &D::Audio_Chanel_04);
  c.field("Sled_Obj", &D::Sled_Obj);
  c.field("pParticleFx_OverTerraine", &D::pParticleFx_OverTerraine);
  c.field("pParticleFx_OverWater", &D::pParticleFx_OverWater);
  c.op("SpeedFX", &D::SpeedFX);
}

void Drone_controleNew::playOwnSound(const std::string& clip) {
  // An empty clip name means no sound is assigned, and the call then does nothing.
  if (engine::AudioSource* sound = ownSound(); sound && !clip.empty()) sound->playOneShot(clip);
}

void Drone_controleNew::cameraStep() {
  if (pTempWeapon == 2)
    if (const engine::GameObject* rig = cam_external.get()) {
      // The limit is drawn anew on each step and never falls below 45. The rig is therefore moved
      // at a slightly different distance each time.
      const float limit = 40.0f + static_cast<float>(m_presentationRandom.range(5, 10));
      if (glm::distance(transform().position(), rig->transform().position()) > limit) CamMagnitude();
      // Between placements the rig turns to watch the drone: standing still and looking one way,
      // it would lose the drone from the picture as soon as it flew past.
      else if (engine::GameObject* moved = cam_external.get()) moved->transform().lookAt(transform().position());
    }
  // Sets the lens on every step from the view, its base angle and the speed, so a field of view
  // written elsewhere lasts only until the next step.
  setFieldOfView(flightFieldOfView(pTempWeapon, fieldofViewSelect, pSpeedReal));
}

// With first set, the stored view is restored as it is. Otherwise the camera moves on to the next
// view.
void Drone_controleNew::CameraSelect(bool first) {
  int view = storedInt(foundation::kCmaView);
  // A stored view outside 0..3 (a damaged or foreign save) starts from the first-person view.
  if (view < 0 || view > 3) view = 0;
  if (!first) view = nextView(view);
  // Exactly one rig is active per view (none in view 3); the rendering camera rides on it.
  const engine::ObjectHandle* rigs[] = {&cam_weapon, &cam_h2d, &cam_master, &cam_external};
  // Where a view turns rigs off and gives the camera none, the camera stays where it is, taken
  // off its rig first: switched off with the rig it would leave the screen black.
  auto keepCameraInPlace = [&] {
    engine::GameObject* camera = cameraDynamic.get();
    // A camera without a parent already stands free and cannot be switched off along with a rig.
    if (!camera || !camera->parent()) return;
    for (const engine::ObjectHandle* r : rigs)
      if (camera->parent() == r->get()) camera->setParent(nullptr, true);
  };
  auto activate = [&](const engine::ObjectHandle* rig) {
    // The camera changes its parent before the loop below switches rigs off, so it is never left
    // under a rig that goes dark.
    if (rig) attach(cameraDynamic, *rig);
    else keepCameraInPlace();
    for (const engine::ObjectHandle* r : rigs) show(*r, r == rig);
  };
  // The overlay belongs to the first-person view and also needs the telemetry module.
  show(HudInterfaceObj, view == 0 && pCurrentSelTELProgress == 1);
  switch (view) {
    case 0:
      // Part 1 looks through cam_weapon and part 2 through cam_h2d. Without either there is no
      // onboard picture, so the camera is detached and the two outside rigs are turned off.
      if (pCurrentSelFpvProgress == 1 || pCurrentSelFpvProgress == 2) {
        activate(pCurrentSelFpvProgress == 1 ? &cam_weapon : &cam_h2d);
      } else {
        keepCameraInPlace();
        show(cam_master, false);
        show(cam_external, false);
      }
      break;
    case 1:
      activate(&cam_master);
      break;
    case 2:
      // Places the rig next to the drone before the camera moves onto it, so the view does not
      // open on the rig's old position.
      CamMagnitude();
      activate(&cam_external);
      break;
    default:
      activate(nullptr);
      break;
  }
  applyView(view);
  pTempWeapon = view;
  // Saved on every change, because the next call reads the current view from the store and not
  // from pTempWeapon.
  if (engine::Store* s = store()) s->setInt(foundation::kCmaView, view);
}

void Drone_controleNew::applyView(int view) {
  const ViewSetup setup = viewSetup(view);
  // Kept as the base angle from which cameraStep works out the speed-dependent one.
  fieldofViewSelect = setup.fieldOfView;
  setFieldOfView(static_cast<float>(fieldofViewSelect));
  if (const engine::GameObject* camera = cameraDynamic.get())
    if (auto* filter = camera->getComponent<engine::AudioHighPassFilter>()) filter->setEnabled(setup.highPass);
  // The blend is set for every engine channel, so the motor sounds the same way in space whichever
  // channel is loudest.
  for (engine::AudioSource* channel : engineChannels())
    if (channel) channel->spatialBlend = setup.engineBlend;
  if (engine::AudioSource* fx = sourceOf(Audio_Engine_FX)) fx->spatialBlend = setup.fxBlend;
}

void Drone_controleNew::setFieldOfView(float degrees) {
  if (const engine::GameObject* camera = cameraDynamic.get())
    if (auto* lens = camera->getComponent<engine::Camera>()) lens->fieldOfView = degrees;
}

void Drone_controleNew::CamMagnitude() {
  engine::GameObject* rig = cam_external.get();
  if (!rig) return;
  // The external rig stands where it is put: carried along as the drone's child it would never
  // fall behind, and the drone is watched from a fixed place until it flies off.
  if (rig->parent()) rig->setParent(nullptr);
  // Where the watching camera stands is presentation: its draws leave the flight's stream alone.
  engine::Random& random = m_presentationRandom;
  glm::vec3 p = transform().position();
  // Decides the side: 1 moves the rig towards +x, 2 towards -x, and any other draw leaves x alone.
  const int side = random.range(1, 3);
  if (side == 2) p.x -= static_cast<float>(random.range(1, 3));
  else if (side == 1) p.x += static_cast<float>(random.range(1, 3));
  // The rig always ends up above the drone. The two points therefore never coincide, and lookAt
  // has a direction to work with.
  p.y += static_cast<float>(random.range(1, 3));
  rig->transform().setPosition(p);
  rig->transform().lookAt(transform().position());
}

// Each of the two sounds plays once per change between start and stop.
void Drone_controleNew::playEngineFx(bool& played, bool& other, const std::string& clip) {
  // PlayFxStart and PlayFxStop pass the same two flags in swapped order. Playing the start clip
  // sets its own flag and clears the other, which arms the stop clip, so the flight code may call
  // either one on every step.
  if (played) return;
  played = true;
  other = false;
  if (const engine::GameObject* fx = Audio_Engine_FX.get())
    if (auto* source = fx->getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

void Drone_controleNew::PlayFxStart() { playEngineFx(ifPlayedFxStart, ifPlayedFxStop, Engine_FX_Start); }

void Drone_controleNew::PlayFxStop() { playEngineFx(ifPlayedFxStop, ifPlayedFxStart, Engine_FX_Stop); }

// Names other than these four are ignored without a sound.
void Drone_controleNew::PlaySound(std::string name) {
  if (name == "part_fx") playOwnSound(pSounViewPart);
  else if (name == "BtnDown") playOwnSound(pSounBtnDown);
  else if (name == "BtnDeselect") playOwnSound(pSounBtnDeselect);
  else if (name == "Slider") playOwnSound(pSounSlider);
}

engine::Sequence Drone_controleNew::ApplyCameraFX() {
  // The overlay stays up for 0.2 seconds and is hidden after the wait, so the sequence has to run
  // to its end for the screen to clear.
  flash(true, kBlackFlash);
  co_await engine::wait(0.2);
  flash(false, kBlackFlash);
}

engine::Sequence Drone_controleNew::ApplyCameraFX2() {
  flash(true, kGreyFlash);
  co_await engine::wait(0.1);
  flash(false, kGreyFlash);
}

void Drone_controleNew::flash(bool shown, float grey) {
  show(damageObjAnimate, shown);
  if (const engine::GameObject* o = damageObjAnimate.get())
    if (auto* overlay = o->getComponent<engine::ScreenOverlay>()) {
      // Only the grey level changes; the overlay's own alpha is kept, so its strength remains as
      // set on the object.
      overlay->color = glm::vec4(grey, grey, grey, overlay->color.a);
      overlay->shown = shown;
    }
}

std::array<engine::AudioSource*, 3> Drone_controleNew::engineChannels() const {
  // The order low, medium, high is a contract: engineSound pairs these channels with the mix by
  // index.
  return {sourceOf(Engine_Chanel_low), sourceOf(Engine_Chanel_Medium), sourceOf(Engine_Chanel_High)};
}

void Drone_controleNew::engineSound() {
  const float base = ifDamaged ? m_presentationRandom.range(kPitchFloor, kPitchFloor + kDamagedWobble) : kPitchFloor;
  const bool silent = pVisotaJoy <= 0.1f && pRotateLopast == 0.0f;
  const auto mix = engineMix(pVisotaJoy, pRotateSoundCoef, pTempnaclonCombine, pMotorCoefic, base, silent);
  const auto [low, medium, high] = engineChannels();
  for (const auto& [channel, setting] : {std::pair{low, mix.low}, std::pair{medium, mix.medium}, std::pair{high, mix.high}})
    if (channel) {
      channel->pitch = setting.pitch;
      channel->volume = setting.volume;
    }
}

void Drone_controleNew::playEngineChannels(bool playing) {
  for (engine::AudioSource* channel : engineChannels()) {
    if (!channel) continue;
    // A channel that is already playing is left alone, so repeated calls do not start its sound
    // again.
    if (!playing) channel->stop();
    else if (!channel->isPlaying()) channel->play();
  }
}

void Drone_controleNew::resetEngineChannels() {
  for (engine::AudioSource* channel : engineChannels())
    if (channel) {
      channel->pitch = 1.0f;
      // Volume 0 keeps a channel inaudible until engineSound next sets its level.
      channel->volume = 0.0f;
    }
}

void Drone_controleNew::radioNoise() {
  engine::AudioSource* radio = sourceOf(Audio_Chanel_03);
  if (!radio) return;
  // Radio noise belongs to the first-person view, and any other view stops it.
  if (pTempWeapon != 0) return radio->stop();
  // The noise grows with distance: a quarter of the control range gives volume 0.25. DistFraction
  // has to be updated first, as UpdateDistanceToPult does.
  radio->volume = DistFraction;
  if (!radio->isPlaying()) radio->play();
}

void Drone_controleNew::windNoise() {
  engine::AudioSource* wind = sourceOf(Audio_Chanel_04);
  if (!wind) return;
  // The view and the last measured speed decide whether wind is heard. SpeedCalculator calls this
  // right after measuring, so the volume uses a fresh speed.
  if (!windNoisePlays(pTempWeapon, pSpeedReal)) return wind->stop();
  wind->volume = windNoiseVolume(pSpeedReal);
  if (!wind->isPlaying()) wind->play();
}

void Drone_controleNew::SpeedFX() {
  // A speed of 15 gives a trail time of 1.5. At 12 or less the time is 0 and no trail is left.
  if (const engine::GameObject* o = Sled_Obj.get())
    if (auto* trail = o->getComponent<engine::TrailRenderer>()) trail->time = pSpeedReal > 12.0f ? pSpeedReal * 0.1f : 0.0f;
}

void Drone_controleNew::washEffects() {
  engine::ParticleSystem* dust = particlesOf(pParticleFx_OverTerraine);
  engine::ParticleSystem* spray = particlesOf(pParticleFx_OverWater);
  float distance = 0.0f;
  std::string tag;
  const glm::vec3 origin = transform().position();
  if (!firstOtherHit(origin, {0.0f, -1.0f, 0.0f}, INFINITY, distance, &tag)) return;
  // No dust or spray is raised from higher than 7 metres, with the throttle at 0.3 or lower, or by
  // a destroyed drone. Both effects are stopped because either may still be running.
  if (distance > kWashReach || pVisotaJoy <= 0.3f || pDead) {
    for (engine::ParticleSystem* p : {dust, spray})
      if (p) p->stop();
    return;
  }
  const bool overGround = tag == "terraines";
  if (!overGround && tag != "waters") return;
  // The surface picks one effect and the other is stopped below, so crossing a shoreline swaps
  // dust for spray.
  engine::ParticleSystem* wash = overGround ? dust : spray;
  engine::ParticleSystem* other = overGround ? spray : dust;
  if (wash) {
    // Puts the effect 0.2 above the surface that was hit. A drone at height 5 with the surface 3
    // below it gives a height of 2.2.
    wash->transform().setPosition(origin + glm::vec3(0.0f, 0.2f - distance, 0.0f));
    // Resting on the surface gives a distance near 0: the rate is capped rather than infinite.
    wash->emissionRate = (overGround ? 10.0f : 6.0f) / std::max(distance, kWashNearest);
    // The rate set above falls with height. Two metres over ground it is 10 / 2 = 5 and over water
    // 6 / 2 = 3, and the cap holds them to 100 and 60.
    if (!wash->isPlaying()) wash->play();
  }
  if (other) other->stop();
}

void Drone_controleNew::GetTilt() {
  mySliderTilt = static_cast<float>(storedInt(foundation::kMaxAnglePref));
  mySliderRoll = static_cast<float>(storedInt(foundation::kMaxAnglePrefRoll));
  ChangeTilt();
}

// Serves both the pitch and the roll slider, so both fields must hold valid values whichever one
// moved. Fractions are cut off: 24.9 becomes 24.
void Drone_controleNew::ChangeTilt() {
  MaxAngel = static_cast<int>(mySliderTilt);
  MaxAngelRoll = static_cast<int>(mySliderRoll);
  TiltText = "Pitch Max " + std::to_string(MaxAngel);
  RollText = "Roll Max " + std::to_string(MaxAngelRoll);
}

void Drone_controleNew::GetYaw() {
  mySliderYaw = storedFloat(foundation::kMaxSpeedYavPref);
  ChangeYaw();
}

void Drone_controleNew::ChangeYaw() {
  SpeedYaw = mySliderYaw;
  char shown[32];
  // The %g format drops trailing zeros, so 50 reads "50" and 42.5 reads "42.5". Its short output
  // fits easily in 32 characters.
  std::snprintf(shown, sizeof shown, "%g", static_cast<double>(SpeedYaw));
  YawText = std::string("Yaw Speed ") + shown;
}

void Drone_controleNew::GetExpertMode() {
  // The stored number goes through the slider field, so loading and moving the slider share the
  // same code and caption.
  mySliderExpertmode = static_cast<float>(storedInt(foundation::kIsExpertModePref));
  ChangeExpertMode();
}

void Drone_controleNew::ChangeExpertMode() {
  applySwitch(mySliderExpertmode, true, "Mode - Expert", "Mode - Novice", ExpertMode, ExpertText);
}

// Only queues the amount; the total in pMyScore is not changed here.
void Drone_controleNew::AplyGuiScore(int coins) { arrScore.push_back(coins); }

void Drone_controleNew::AplyScoreName(std::string caption) { pScoreName = std::move(caption); }

// Despite its name this sets the total. The HUD reads pMyScore every frame for its coin caption.
void Drone_controleNew::GetScore(int coins) { pMyScore = coins; }

}  // namespace drone
