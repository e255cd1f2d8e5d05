// Drone_controleNew's settings, start-up and placement, time scale and its reach to the scene's services.
#include "drone/Drone_controleNew.h"

#include <glm/geometric.hpp>

#include "drone/DroneContact.h"
#include "drone/rules/DroneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Store.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"

namespace drone {

using D = Drone_controleNew;
using foundation::Receiver;
using foundation::Scope;

// Registers fields and operations under string names on one builder; four helper methods add their
// own groups to it. A new member has to be added here or in one of those helpers to be known by
// name.
void Drone_controleNew::describe(engine::ClassBuilder<Drone_controleNew>& c) {
  c.field("Yaw_Axis_Y", &D::Yaw_Axis_Y).field("Pitch_Axis_X", &D::Pitch_Axis_X);
  c.field("Tilt_Axis_X", &D::Tilt_Axis_X).field("Tilt_Axis_Y", &D::Tilt_Axis_Y);

  c.field("pActive", &D::pActive).field("pDead", &D::pDead).field("hitPoints", &D::hitPoints);
  c.field("pSpeedRazryadBattary", &D::pSpeedRazryadBattary).field("pVisotaJoy", &D::pVisotaJoy);
  c.field("pVisotaJoy_Popolam", &D::pVisotaJoy_Popolam).field("pSpeedVisota", &D::pSpeedVisota);
  c.field("pMotorCoefic", &D::pMotorCoefic).field("SpeedYaw", &D::SpeedYaw).field("MaxAngel", &D::MaxAngel);
  c.field("MaxAngelRoll", &D::MaxAngelRoll).field("ExpertMode", &D::ExpertMode).field("ifStabil", &D::ifStabil);
  c.field("SpeedAngelStabil", &D::SpeedAngelStabil).field("pUpDown", &D::pUpDown).field("pRotate", &D::pRotate);
  c.field("pNaklon", &D::pNaklon).field("pX", &D::pX).field("pY", &D::pY);
  c.field("pTempNaklonX", &D::pTempNaklonX).field("pTempNaklonY", &D::pTempNaklonY);
  c.field("pTempnaclonCombine", &D::pTempnaclonCombine).field("pRotateLopast", &D::pRotateLopast);
  c.field("pRotateSoundCoef", &D::pRotateSoundCoef).field("pRotateCheck", &D::pRotateCheck);
  c.field("pSwitchRotCheck", &D::pSwitchRotCheck).field("ifDamaged", &D::ifDamaged);
  c.field("GpsStabil", &D::GpsStabil).field("ifSensorUltra", &D::ifSensorUltra);
  c.field("pForceWind", &D::pForceWind).field("pForceUp", &D::pForceUp).field("pWind", &D::pWind);
  c.field("pWindStena", &D::pWindStena).field("pPoitnWindEnd", &D::pPoitnWindEnd).field("pPoitnWind", &D::pPoitnWind);
  c.field("pSpeedReal", &D::pSpeedReal).field("order", &D::order).field("toPultDist", &D::toPultDist);
  c.field("DistFraction", &D::DistFraction).field("endPosition", &D::endPosition);
  c.field("endRotation", &D::endRotation).field("pTimeScale", &D::pTimeScale);
  c.field("ObjVizualJoy", &D::ObjVizualJoy).field("objRupor", &D::objRupor);
  c.field("objCheckFinish", &D::objCheckFinish).field("objBoxsBonus", &D::objBoxsBonus);

  c.field("ifGameInput", &D::ifGameInput).field("LeftHandedMode", &D::LeftHandedMode).field("ifXinput", &D::ifXinput);
  c.field("inputMapped_Throttle", &D::inputMapped_Throttle).field("inputMapped_Yaw", &D::inputMapped_Yaw);
  c.field("inputMapped_Pitch", &D::inputMapped_Pitch).field("inputMapped_Roll", &D::inputMapped_Roll);
  c.field("inputMapped_Camera", &D::inputMapped_Camera).field("inputMapped_Pause", &D::inputMapped_Pause);
  c.field("InvertInputThrottle", &D::InvertInputThrottle).field("InvertInputYaw", &D::InvertInputYaw);
  c.field("InvertInputPitch", &D::InvertInputPitch).field("InvertInputRoll", &D::InvertInputRoll);
  c.field("ifListen", &D::ifListen).field("currentAxis", &D::currentAxis).field("myTime", &D::myTime);
  c.field("nextFire", &D::nextFire).field("fireDelta", &D::fireDelta);
  c.field("JoystickLeft", &D::JoystickLeft).field("JoystickRight", &D::JoystickRight);
  c.field("JoystickLeftBeckgr", &D::JoystickLeftBeckgr).field("JoystickRightBeckgr", &D::JoystickRightBeckgr);
  c.field("mySliderInput", &D::mySliderInput).field("mySliderDirect", &D::mySliderDirect);
  c.field("mySliderLefthand", &D::mySliderLefthand).field("inputText", &D::inputText);
  c.field("DirectText", &D::DirectText).field("lefthandText", &D::lefthandText).field("joysticks", &D::joysticks);
  c.field("inputTextAxis", &D::inputTextAxis).field("buttonText", &D::buttonText);
  c.field("inputAlertInput", &D::inputAlertInput).field("inputThrottle", &D::inputThrottle);
  c.field("inputYaw", &D::inputYaw).field("inputPitch", &D::inputPitch).field("inputRoll", &D::inputRoll);
  c.field("inputCamera", &D::inputCamera).field("inputPause", &D::inputPause);

  c.field("pCurrentSelFrameProgress", &D::pCurrentSelFrameProgress);
  c.field("pCurrentSelMotorProgress", &D::pCurrentSelMotorProgress);
  c.field("pCurrentSelBattaryProgress", &D::pCurrentSelBattaryProgress);
  c.field("pCurrentSelFpvProgress", &D::pCurrentSelFpvProgress);
  c.field("pCurrentSelTELProgress", &D::pCurrentSelTELProgress);
  c.field("pCurrentSelGPSProgress", &D::pCurrentSelGPSProgress);
  c.field("pCurrentSelSENSProgress", &D::pCurrentSelSENSProgress);
  c.field("pCurrentSelPIDProgress", &D::pCurrentSelPIDProgress);
  c.field("frameMass", &D::frameMass).field("motorMass", &D::motorMass).field("battaryMass", &D::battaryMass);
  c.field("cameraMass", &D::cameraMass).field("ifPid1", &D::ifPid1);
  // Adds further fields to the same builder, so look there too before registering a build field
  // here.
  describeBuildFields(c);

  c.field("gotHitTimer", &D::gotHitTimer).field("painLittle", &D::painLittle).field("painBig", &D::painBig);
  c.field("die", &D::die).field("pSounLowBattery", &D::pSounLowBattery);
  c.field("pParticleFx_Collision", &D::pParticleFx_Collision);
  c.field("pParticleFx_Collision_Water", &D::pParticleFx_Collision_Water);
  c.field("pVelocityMax", &D::pVelocityMax).field("objExplode", &D::objExplode);

  c.field("cameraDynamic", &D::cameraDynamic).field("cam_weapon", &D::cam_weapon).field("cam_h2d", &D::cam_h2d);
  c.field("cam_master", &D::cam_master).field("cam_external", &D::cam_external);
  c.field("HudInterfaceObj", &D::HudInterfaceObj).field("damageObjAnimate", &D::damageObjAnimate);
  c.field("GuiPause", &D::GuiPause).field("GuiNotCoins", &D::GuiNotCoins);
  c.field("fieldofViewSelect", &D::fieldofViewSelect).field("pTempWeapon", &D::pTempWeapon);
  c.field("ifPlayedFxStart", &D::ifPlayedFxStart).field("ifPlayedFxStop", &D::ifPlayedFxStop);
  c.field("Audio_Engine_FX", &D::Audio_Engine_FX).field("Engine_FX_Start", &D::Engine_FX_Start);
  c.field("Engine_FX_Stop", &D::Engine_FX_Stop).field("pSounViewPart", &D::pSounViewPart);
  c.field("pSounBtnDown", &D::pSounBtnDown).field("pSounBtnDeselect", &D::pSounBtnDeselect);
  c.field("pSounSlider", &D::pSounSlider).field("pSounNotCoins", &D::pSounNotCoins);
  c.field("ifViewAnithingUI", &D::ifViewAnithingUI);
  c.field("mySliderTilt", &D::mySliderTilt).field("mySliderRoll", &D::mySliderRoll);
  c.field("mySliderYaw", &D::mySliderYaw).field("mySliderExpertmode", &D::mySliderExpertmode);
  c.field("TiltText", &D::TiltText).field("RollText", &D::RollText).field("YawText", &D::YawText);
  c.field("ExpertText", &D::ExpertText);
  c.field("arrScore", &D::arrScore).field("pScoreName", &D::pScoreName).field("pMyScore", &D::pMyScore);
  c.field("pTempBonusCount", &D::pTempBonusCount);
  // These three add the remaining groups. describeWindows covers the HUD handles and readouts, the
  // quality option and leaving or restarting the level.
  describePresentation(c);
  describeCoins(c);
  describeWindows(c);

  // Plain methods and ones that return an engine::Sequence, such as StartDrone, are registered in
  // the same way.
  c.op("StartDrone", &D::StartDrone).op("ChangeActive", &D::ChangeActive);
  c.op("ToStartposition", &D::ToStartposition).op("ToRotationDrone", &D::ToRotationDrone);
  c.op("CheckMission", &D::CheckMission).op("TimeScale", &D::TimeScale);
  c.op("windStart", &D::windStart).op("windEnd", &D::windEnd).op("StabilizateCopter", &D::StabilizateCopter);
  c.op("DroneControll", &D::DroneControll).op("Potoki_Vozduha_ot_zemli", &D::Potoki_Vozduha_ot_zemli);
  c.op("SpeedCalculator", &D::SpeedCalculator).op("UpdateDistanceToPult", &D::UpdateDistanceToPult);
  c.op("OnRay", &D::OnRay).op("OnRayOut", &D::OnRayOut).op("SwitchRot", &D::SwitchRot);

  c.op("GetInput", &D::GetInput).op("ChangeInput", &D::ChangeInput).op("GetDirect", &D::GetDirect);
  c.op("ChangeDirect", &D::ChangeDirect).op("GetLefthend", &D::GetLefthend).op("ChangeLefthend", &D::ChangeLefthend);
  c.op("GetMapping", &D::GetMapping).op("ViewCalibrate", &D::ViewCalibrate);
  c.op("ChangeListenAxis", &D::ChangeListenAxis).op("SetInvertAxis", &D::SetInvertAxis);
  c.op("ListenInput", &D::ListenInput).op("SaveAxis", &D::SaveAxis).op("SaveButtons", &D::SaveButtons);
  c.op("ChangeActiveJoysticks", &D::ChangeActiveJoysticks);

  c.op("ConstructCopter", &D::ConstructCopter).op("ChangeMotor", &D::ChangeMotor);
  c.op("ApplyDamage", &D::ApplyDamage).op("GetHit", &D::GetHit).op("Detonate", &D::Detonate);
  c.op("Explode", &D::Explode);

  c.op("CameraSelect", &D::CameraSelect).op("CamMagnitude", &D::CamMagnitude);
  c.op("PlayFxStart", &D::PlayFxStart).op("PlayFxStop", &D::PlayFxStop).op("PlaySound", &D::PlaySound);
  c.op("ApplyCameraFX", &D::ApplyCameraFX).op("ApplyCameraFX2", &D::ApplyCameraFX2);
  // The pause and coin windows' operations are here, while those of the options panel are in
  // describeWindows.
  c.op("ViewMenus", &D::ViewMenus).op("ViewPauseMenu", &D::ViewPauseMenu).op("HidePauseMenu", &D::HidePauseMenu);
  c.op("ViewNotCoinsMenu", &D::ViewNotCoinsMenu).op("HideNotCoinsMenu", &D::HideNotCoinsMenu);
  c.op("GetTilt", &D::GetTilt).op("ChangeTilt", &D::ChangeTilt).op("GetYaw", &D::GetYaw).op("ChangeYaw", &D::ChangeYaw);
  c.op("GetExpertMode", &D::GetExpertMode).op("ChangeExpertMode", &D::ChangeExpertMode);
  c.op("AplyGuiScore", &D::AplyGuiScore).op("AplyScoreName", &D::AplyScoreName).op("GetScore", &D::GetScore);
}

// These four look their target up on every call and keep no pointer that could go stale. Each may
// return null, so test the result before using it.
engine::Rigidbody* Drone_controleNew::body() const { return gameObject().getComponent<engine::Rigidbody>(); }
engine::Store* Drone_controleNew::store() const { return scene().service<engine::Store>(); }
engine::InputState* Drone_controleNew::input() const { return scene().service<engine::InputState>(); }
engine::AudioSource* Drone_controleNew::ownSound() const { return gameObject().getComponent<engine::AudioSource>(); }

// A scene without a store (tools, some tests) reads every key as absent.
int Drone_controleNew::storedInt(std::string_view key) const { return store() ? store()->getInt(key) : 0; }
float Drone_controleNew::storedFloat(std::string_view key) const { return store() ? store()->getFloat(key) : 0.0f; }
std::string Drone_controleNew::storedString(std::string_view key) const {
  return store() ? store()->getString(key) : std::string();
}

// The random source is seeded from the scene and this object's own serial number, and this has to
// happen before anything draws from it.
void Drone_controleNew::onAwake() {
  objRupor = scene().find("0Rupor");
  m_presentationRandom.reseed(engine::presentationSeed(scene(), serial()));
}

// The options are read before StartDrone is started, because the ChangeActive calls in that
// sequence consult ifGameInput to decide about the joysticks.
void Drone_controleNew::onStart() {
  GetInput();
  GetLefthend();
  GetTilt();
  GetYaw();
  GetDirect();
  GetMapping();
  GetExpertMode();

  pScoreName.clear();
  AplyGuiScore(0);
  startSequence(ViewFirstList());

  // Must be set before StartDrone starts: CheckMission takes the start points from this object's
  // children, and with an empty handle it would fall back on the endPosition and endRotation
  // already held.
  objCheckFinish = scene().find("Check_Finish_all");
  startSequence(StartDrone());
  CameraSelect(true);
}

engine::Sequence Drone_controleNew::StartDrone() {
  CheckMission();
  TimeScale(1.0f);
  hitPoints = 100.0f;
  foundation::send(gameObject(), "Restart_Cam_h2d", {}, Scope::Broadcast, Receiver::Optional);
  restartLoop(m_windCycle, windStart());
  resetEngineChannels();
  // The hit sparks pause and the splash stops; the sparks' particles go too, or the last crash's
  // would hang frozen in the air through the next flight.
  if (engine::ParticleSystem* sparks = particlesOf(pParticleFx_Collision)) {
    sparks->pause();
    sparks->clear();
  }
  if (engine::ParticleSystem* splash = particlesOf(pParticleFx_Collision_Water)) splash->stop();
  ConstructCopter();
  if (engine::GameObject* joy = ObjVizualJoy.get()) {
    glm::quat q = joy->transform().localRotation();
    q.x = -0.395f;
    joy->transform().setLocalRotation(q);
  }
  ChangeActive(false);
  pRotateLopast = 0.0f;

  co_await engine::wait(3.0);

  pDead = false;
  foundation::send(gameObject(), "inputAlive", true, Scope::Broadcast, Receiver::Required);
  ChangeActive(true);
  if (pMyScore <= 0) ViewNotCoinsMenu();
  restartLoop(m_survey, OnRay());
}

void Drone_controleNew::restartLoop(engine::SequenceId& running, engine::Sequence loop) {
  stopSequence(running);
  running = startSequence(std::move(loop));
}

void Drone_controleNew::ChangeActive(bool active) {
  pActive = active;
  playEngineChannels(active);
  ChangeActiveJoysticks(active && inputMode() == InputMode::Touch);
}

// Body and transform both get the position so that they agree, and a drone without a body is still
// placed. The speed is not touched here; ToRotationDrone is what brings the body to rest.
void Drone_controleNew::ToStartposition(glm::vec3 position) {
  if (engine::Rigidbody* rb = body()) rb->movePosition(position);
  transform().setPosition(position);
}

// Does more than turn the drone: it also clears the body's linear and angular velocity. Calling it
// in mid-flight therefore stops the drone.
void Drone_controleNew::ToRotationDrone(glm::quat rotation) {
  if (engine::Rigidbody* rb = body()) {
    rb->moveRotation(rotation);
    rb->setVelocity(glm::vec3(0.0f));
    // A crashed drone still tumbles; placed on its start point it must rest, or it rolls over
    // during the hold and may crash again on its side.
    rb->setAngularVelocity(glm::vec3(0.0f));
  }
  transform().setRotation(rotation);
}

// Levels count from 1 and the children from 0, so level 3 takes the child at index 2. Level 0,
// which is also what a missing store gives, or a level beyond the last child keeps the endPosition
// and endRotation already held. The drone is moved there in either case.
void Drone_controleNew::CheckMission() {
  const int level = storedInt(foundation::kCurrentSelectLevel);
  if (const engine::GameObject* starts = objCheckFinish.get()) {
    const auto& points = starts->children();
    // The lower bound has to be tested before the conversion to size_t below: level 0 would give
    // -1, which wraps to a huge index.
    if (level >= 1 && level <= static_cast<int>(points.size())) {
      endPosition = points[static_cast<std::size_t>(level - 1)]->transform().position();
      endRotation = points[static_cast<std::size_t>(level - 1)]->transform().rotation();
    }
  }
  // Position first, then rotation, which also removes the speed left from the last flight.
  ToStartposition(endPosition);
  ToRotationDrone(endRotation);
  // Looked up anew for each flight, unlike objCheckFinish, which onStart finds once.
  objBoxsBonus = scene().find("Boxs_Bonus");
}

// pTimeScale records any value, but the clock follows only 1, 0.3 and 0. TimeScale(0.5f) thus
// stores 0.5 and leaves the clock running as before. The comparison is exact, so pass the literal
// 0.3f and not a computed value that may differ in its last bit.
void Drone_controleNew::TimeScale(float scale) {
  pTimeScale = scale;
  if (scale == 1.0f || scale == 0.3f || scale == 0.0f) scene().clock().setTimeScale(scale);
}

}  // namespace drone
