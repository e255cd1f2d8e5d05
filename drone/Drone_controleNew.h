#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "drone/rules/StickLayout.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/input/KeyWatch.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace engine {
class AudioSource;
class InputState;
class Rigidbody;
class Store;
class UiText;
}  // namespace engine

namespace drone {

/// The player drone's controller on the object "Drone": the flight model and its physics step,
/// the stick reading in four input modes, the build from the stored parts, damage and the crash
/// sequence, and the state side of its cameras, windows and coin queue. Angles are degrees, the
/// body's local Y is up (thrust, yaw), X is roll and Z pitch, so the nose is +X and the pilot's
/// right −Z (docs/frames.md); amounts marked "per step" are per physics step. Other objects reach
/// it by scene messages with the operation names below.
class Drone_controleNew : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Drone_controleNew>& c);

  // ---- control axes, each in [-1, 1], written every physics step from the input (DroneInput.cpp)
  float Yaw_Axis_Y = 0.0f;    ///< throttle
  float Pitch_Axis_X = 0.0f;  ///< yaw
  float Tilt_Axis_X = 0.0f;   ///< roll
  float Tilt_Axis_Y = 0.0f;   ///< pitch

  // ---- flight state: stepped in DroneFlight.cpp by the rules of rules/FlightModel.h
  bool pActive = false;                  ///< engines running
  bool pDead = true;                     ///< crashed or not yet started
  float hitPoints = 100.0f;              ///< battery charge and health, percent
  float pSpeedRazryadBattary = 0.05f;    ///< battery drain, percent per step
  float pVisotaJoy = 0.0f;               ///< throttle fraction 0..1
  float pVisotaJoy_Popolam = 0.0f;       ///< control authority 0..1
  float pSpeedVisota = 0.0f;             ///< thrust factor above half throttle
  int pMotorCoefic = 0;                  ///< engine-sound class 100, 200, 300
  float SpeedYaw = 0.0f;                 ///< yaw rate setting; yaw torque = stick × SpeedYaw / 50
  int MaxAngel = 0;                      ///< pitch target at full stick, degrees
  int MaxAngelRoll = 0;                  ///< roll target at full stick, degrees
  bool ExpertMode = false;               ///< expert crash handling
  bool ifStabil = false;                 ///< hands off: wind and turbulence act
  float SpeedAngelStabil = 0.0f;         ///< attitude-hold divisor, 150 hands off, 30 steering
  bool pUpDown = false;                  ///< throttle at an extreme (|axis| > 0.9)
  bool pRotate = false;                  ///< yaw stick deflected
  bool pNaklon = false;                  ///< pitch or roll stick deflected
  float pX = 0.0f;                       ///< raw local Euler X, degrees [0, 360)
  float pY = 0.0f;                       ///< raw local Euler Z, degrees [0, 360)
  float pTempNaklonX = 0.0f;             ///< signed roll, degrees (-180, 180]
  float pTempNaklonY = 0.0f;             ///< signed pitch, degrees (-180, 180]
  float pTempnaclonCombine = 0.0f;       ///< combined tilt of the previous step, degrees
  float pRotateLopast = 0.0f;            ///< propeller spin, degrees per step
  float pRotateSoundCoef = 0.0f;         ///< yaw term of the engine sound
  bool pRotateCheck = false;             ///< flipped within the last 0.5 s (stunt bonus)
  bool pSwitchRotCheck = true;           ///< the stunt latch may fire
  bool ifDamaged = false;                ///< flying without coins: erratic thrust
  bool GpsStabil = false;                ///< GPS module fitted
  bool ifSensorUltra = false;            ///< height sensor fitted
  float pForceWind = 0.0f;               ///< wind strength (scene setting)
  float pForceUp = 0.0f;                 ///< turbulence strength (scene setting)
  float pWind = 0.0f;                    ///< current wind along world X
  float pWindStena = 0.0f;               ///< 1 in the wind, 0 sheltered by a wall
  engine::ObjectHandle pPoitnWindEnd;    ///< wind probe start, moves with the drone
  engine::ObjectHandle pPoitnWind;       ///< wind probe end, placed 30 m along +X every step
  float pSpeedReal = 0.0f;               ///< speed measure |v|² / 5, sampled every 0.1 s
  bool order = true;                     ///< the speed sampler may start a pass
  float toPultDist = 0.0f;               ///< metres to the start point
  float DistFraction = 0.0f;             ///< toPultDist / 300 clamped to [0, 1]
  glm::vec3 endPosition{0.0f};           ///< start point of the current track
  glm::quat endRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float pTimeScale = 1.0f;               ///< last requested game time scale
  engine::ObjectHandle ObjVizualJoy;     ///< stick model on the drone
  engine::ObjectHandle objRupor;         ///< the announcer "0Rupor"
  engine::ObjectHandle objCheckFinish;   ///< "Check_Finish_all", parent of the start points
  engine::ObjectHandle objBoxsBonus;     ///< "Boxs_Bonus", the bonus box group

  // ---- input modes and mapping: DroneInput.cpp, stick layouts in rules/StickLayout.h
  int ifGameInput = 0;                   ///< 0 touch, 1 gamepad, 2 custom mapped, 3 keyboard
  bool LeftHandedMode = false;           ///< stick layout: true Mode 2, false Mode 1
  bool ifXinput = false;                 ///< gamepad second stick on "XX"/"XY" instead of "1X"/"1Y"
  std::string inputMapped_Throttle, inputMapped_Yaw, inputMapped_Pitch, inputMapped_Roll;
  std::string inputMapped_Camera, inputMapped_Pause;
  bool InvertInputThrottle = false, InvertInputYaw = false, InvertInputPitch = false, InvertInputRoll = false;
  bool ifListen = false;                 ///< the mapping screen waits for an axis or a button
  std::string currentAxis;               ///< "Throttle", "Yaw", "Pitch", "Roll", "Camera" or "Pause"
  float myTime = 0.0f;                   ///< game seconds since the last gamepad button action
  float nextFire = 0.5f;                 ///< threshold for the next button action, seconds
  float fireDelta = 0.5f;                ///< spacing of button actions, seconds
  engine::ObjectHandle JoystickLeft, JoystickRight, JoystickLeftBeckgr, JoystickRightBeckgr;
  float mySliderInput = 0.0f, mySliderDirect = 0.0f, mySliderLefthand = 0.0f;  ///< option slider values
  std::string inputText, DirectText, lefthandText;                             ///< their captions
  std::string joysticks, inputTextAxis, buttonText, inputAlertInput;            ///< mapping screen texts
  std::string inputThrottle, inputYaw, inputPitch, inputRoll, inputCamera, inputPause;

  // ---- build: DroneBuild.cpp by the tables of rules/BuildTables.h; part fields in rules/DroneParts.h
  int pCurrentSelFrameProgress = 0, pCurrentSelMotorProgress = 0, pCurrentSelBattaryProgress = 0;
  int pCurrentSelFpvProgress = 0, pCurrentSelTELProgress = 0, pCurrentSelGPSProgress = 0;
  int pCurrentSelSENSProgress = 0, pCurrentSelPIDProgress = 0;
  float frameMass = 0.0f, motorMass = 0.0f, battaryMass = 0.0f, cameraMass = 0.0f;  ///< kg
  float ifPid1 = 0.0f;                   ///< drag added by the tuned controller
  engine::ObjectHandle objFrame3, objFrame4, objFrame6;
  engine::ObjectHandle objBattary2200, objBattary3000, objBattary4000;
  engine::ObjectHandle Obj_Fpv_01, Obj_Fpv_02, Obj_TEL_01, Obj_GPS_01, Obj_SENS_01;
  /// Motor sets by frame (3, 4, 6 rotors) and class (400, 700, 1000): Obj_Motor_<rotors>_<class>.
  engine::ObjectHandle Obj_Motor_3_400, Obj_Motor_3_700, Obj_Motor_3_1000;
  engine::ObjectHandle Obj_Motor_4_400, Obj_Motor_4_700, Obj_Motor_4_1000;
  engine::ObjectHandle Obj_Motor_6_400, Obj_Motor_6_700, Obj_Motor_6_1000;
  /// Propellers of each motor set: Obj_Motor_<rotors>_<class>_<index>, index from 1.
  engine::ObjectHandle Obj_Motor_3_400_1, Obj_Motor_3_400_2, Obj_Motor_3_400_3;
  engine::ObjectHandle Obj_Motor_3_700_1, Obj_Motor_3_700_2, Obj_Motor_3_700_3;
  engine::ObjectHandle Obj_Motor_3_1000_1, Obj_Motor_3_1000_2, Obj_Motor_3_1000_3;
  engine::ObjectHandle Obj_Motor_4_400_1, Obj_Motor_4_400_2, Obj_Motor_4_400_3, Obj_Motor_4_400_4;
  engine::ObjectHandle Obj_Motor_4_700_1, Obj_Motor_4_700_2, Obj_Motor_4_700_3, Obj_Motor_4_700_4;
  engine::ObjectHandle Obj_Motor_4_1000_1, Obj_Motor_4_1000_2, Obj_Motor_4_1000_3, Obj_Motor_4_1000_4;
  engine::ObjectHandle Obj_Motor_6_400_1, Obj_Motor_6_400_2, Obj_Motor_6_400_3, Obj_Motor_6_400_4, Obj_Motor_6_400_5, Obj_Motor_6_400_6;
  engine::ObjectHandle Obj_Motor_6_700_1, Obj_Motor_6_700_2, Obj_Motor_6_700_3, Obj_Motor_6_700_4, Obj_Motor_6_700_5, Obj_Motor_6_700_6;
  engine::ObjectHandle Obj_Motor_6_1000_1, Obj_Motor_6_1000_2, Obj_Motor_6_1000_3, Obj_Motor_6_1000_4, Obj_Motor_6_1000_5, Obj_Motor_6_1000_6;

  // ---- damage: DroneDamage.cpp by the rules of rules/DamageRules.h
  float gotHitTimer = -1.0f;             ///< game time before which hit effects are not repeated
  std::string painLittle, painBig, die;  ///< clip names
  std::string pSounLowBattery;           ///< clip of the low-battery alert
  engine::ObjectHandle pParticleFx_Collision, pParticleFx_Collision_Water;
  float pVelocityMax = 0.2f;             ///< speed-measure threshold of a hard impact
  engine::Prefab objExplode;             ///< made by Explode at the drone

  // ---- cameras and sounds: DronePresentation.cpp (rules/PresentationRules.h); windows: DroneWindows.cpp
  // (rules/Telemetry.h), drawn by DroneHud; coins: DroneCoins.cpp (rules/CoinAwards.h)
  engine::ObjectHandle cameraDynamic, cam_weapon, cam_h2d, cam_master, cam_external, HudInterfaceObj;
  /// The pause and not-enough-coins windows; without one in the scene the game is never paused
  /// for it, since nothing could close it again.
  engine::ObjectHandle GuiPause, GuiNotCoins;
  engine::ObjectHandle GuiOptions;       ///< the options panel, opened from the pause window or in flight
  engine::ObjectHandle GuiHud;           ///< the HUD window, hidden while another window is open
  engine::ObjectHandle GuiResumeBtn, GuiNotCoinsBtn;  ///< first focused buttons of those windows
  engine::ObjectHandle GuiMenuButton;    ///< the HUD's pause button, clickable outside window mode
  /// Telemetry texts (UiText): wind, battery, distance to the start point.
  engine::ObjectHandle GUI_WIND_SPD, GUI_BATTARY_INDIC, GUI_Pult_Dist;
  float mySliderQlty = 0.0f;             ///< quality slider 1..3
  std::string qualityText;               ///< its caption
  bool onoff = true;                     ///< tree shadows shown
  engine::ObjectHandle objAds;           ///< the advertising banner
  engine::ObjectHandle damageObjAnimate;
  int fieldofViewSelect = 0;             ///< base field of view of the current view, degrees
  int pTempWeapon = 0;                   ///< current camera view 0..3
  bool ifPlayedFxStart = false, ifPlayedFxStop = false;
  engine::ObjectHandle Audio_Engine_FX;  ///< source of the engine start and stop sounds
  /// Looping engine channels whose pitch and volume follow throttle, yaw and tilt.
  engine::ObjectHandle Engine_Chanel_low, Engine_Chanel_Medium, Engine_Chanel_High;
  engine::ObjectHandle Audio_Chanel_03;  ///< radio noise, louder towards the edge of the range
  engine::ObjectHandle Audio_Chanel_04;  ///< wind noise at speed
  engine::ObjectHandle Sled_Obj;         ///< speed trail (TrailRenderer)
  engine::ObjectHandle pParticleFx_OverTerraine, pParticleFx_OverWater;  ///< wash dust and spray
  std::string Engine_FX_Start, Engine_FX_Stop;                          ///< their clips
  std::string pSounViewPart, pSounBtnDown, pSounBtnDeselect, pSounSlider;  ///< click clips
  std::string pSounNotCoins;             ///< clip of the not-enough-coins panel
  bool ifViewAnithingUI = false;         ///< a window is open: gamepad buttons do nothing
  float mySliderTilt = 0.0f, mySliderRoll = 0.0f, mySliderYaw = 0.0f, mySliderExpertmode = 0.0f;
  std::string TiltText, RollText, YawText, ExpertText;
  std::vector<int> arrScore;             ///< coin awards waiting to be shown, oldest first
  std::string pScoreName;                ///< caption of the next shown award
  int pMyScore = 0;                      ///< the coin mirror
  int pTempBonusCount = 0;               ///< pickups towards the next set of ten
  engine::ObjectHandle GUI_Score;        ///< the award caption (a UiText) on the HUD
  engine::ObjectHandle CoinObjAnimate;   ///< coin icon, sent "Play" once per coin animation
  std::string pSounRepareParts;          ///< clip played when a non-zero award is shown
  std::string pSoundBonus, pSounStunt;   ///< clips of a plain pickup and of a stunt or set
  engine::ObjectHandle tempTriggerObj;   ///< the bonus box passed last
  bool ifpswith = true;                  ///< pickups are counted (off for 0.25 s after each)

  // ---- flight: start-up, placement and time scale in Drone_controleNew.cpp, the rest in DroneFlight.cpp
  /// The start-up sequence: to the start point, build, 3 s hold, then flying.
  engine::Sequence StartDrone();
  /// Engines on or off; off also hides the on-screen sticks, on shows them in touch mode.
  void ChangeActive(bool active);
  /// Moves the drone to a world position (metres).
  void ToStartposition(glm::vec3 position);
  /// Sets the drone's world rotation and stops its motion.
  void ToRotationDrone(glm::quat rotation);
  /// Places the drone on the start point of the stored track.
  void CheckMission();
  /// Stores the value; the game time scale becomes it when it is exactly 1, 0.3 or 0.
  void TimeScale(float scale);
  /// One pass of the wind cycle (3 or 4 s) and the next.
  engine::Sequence windStart();
  void windEnd();
  /// Wind, turbulence and GPS lean; hands off only.
  void StabilizateCopter();
  /// Thrust, yaw torque and the stick flags.
  void DroneControll();
  /// Ground cushion of the height sensor.
  void Potoki_Vozduha_ot_zemli();
  /// One pass of the speed sampler (0.1 s).
  engine::Sequence SpeedCalculator();
  /// Control-range check: beyond 300 m from the start point the drone is lost.
  void UpdateDistanceToPult();
  /// The half-second survey and its restart.
  engine::Sequence OnRay();
  void OnRayOut();
  /// The stunt latch: marks a flip for 0.5 s.
  engine::Sequence SwitchRot();

  // ---- input: DroneInput.cpp
  InputMode inputMode() const { return static_cast<InputMode>(ifGameInput); }
  void GetInput();
  /// Input mode from mySliderInput (0..3), with its caption.
  void ChangeInput();
  void GetDirect();
  /// Gamepad layout from mySliderDirect: 1 "Xbox Input", 0 "Direct Input".
  void ChangeDirect();
  void GetLefthend();
  /// Stick layout from mySliderLefthand: 1 "Mode 2", 0 "Mode 1".
  void ChangeLefthend();
  /// Loads the custom mapping and its invert switches from the store.
  void GetMapping();
  /// Fills the mapping screen's texts.
  void ViewCalibrate();
  /// Starts listening for the control named "Throttle", "Yaw", "Pitch", "Roll", "Camera" or "Pause".
  void ChangeListenAxis(std::string control);
  /// Stores the invert switch of "Throttle", "Yaw", "Pitch" or "Roll".
  void SetInvertAxis(std::string control);
  /// One listening pass over axes 1..20 and buttons 1..12.
  void ListenInput();
  /// Maps a detected axis ("Axis N") to the control being listened for.
  void SaveAxis(std::string axisName);
  /// Maps a detected button ("Button N") to the control being listened for.
  void SaveButtons(std::string buttonName);
  /// Shows or hides both on-screen sticks and their backgrounds.
  void ChangeActiveJoysticks(bool shown);

  // ---- build: DroneBuild.cpp
  /// Builds the drone from the stored parts: models shown, mass, drag, motor power, drain, modules.
  void ConstructCopter();
  /// Motor power factors for motor progress 1..3; other values change nothing.
  void ChangeMotor(int motor);

  // ---- damage and crash: DroneDamage.cpp
  /// Takes `damage` percent of charge, with hit effects rate-limited by gotHitTimer.
  void ApplyDamage(float damage);
  void GetHit(float damage);
  /// The crash sequence: slow motion, then a restart or the race controller's end.
  engine::Sequence Detonate();
  /// Makes objExplode at the drone.
  void Explode();

  // ---- cameras and sounds: DronePresentation.cpp; windows and options: DroneWindows.cpp; coins: DroneCoins.cpp
  /// Selects a camera view: the stored one when `first`, else the next of 0 → 1 → 2 → 0.
  void CameraSelect(bool first);
  /// Puts the external rig beside the drone.
  void CamMagnitude();
  void PlayFxStart();
  void PlayFxStop();
  /// Plays "part_fx", "BtnDown", "BtnDeselect" or "Slider" on the drone's own sound source.
  void PlaySound(std::string name);
  /// The black (0.2 s) and grey (0.1 s) screen flashes.
  engine::Sequence ApplyCameraFX();
  engine::Sequence ApplyCameraFX2();
  /// Speed trail: lifetime pSpeedReal × 0.1 s above a speed measure of 12, else none.
  void SpeedFX();
  /// Engine channels from throttle, yaw term, tilt and motor class (every physics step of DroneControll).
  void engineSound();
  /// Radio noise at DistFraction in view 0, stopped in the others (from the control-range check).
  void radioNoise();
  /// Wind noise in views 0 and 1 above a speed measure of 30 (from the speed sampler).
  void windNoise();
  /// Ground dust or water spray under a flying drone within 7 m (from the half-second survey).
  void washEffects();
  /// Window mode: while on, gamepad buttons do nothing.
  void ViewMenus(bool open);
  void ViewPauseMenu();
  void HidePauseMenu();
  void ViewNotCoinsMenu();
  void HideNotCoinsMenu();
  /// Opens the options panel over the flight (the touch Options button has already stopped the
  /// time and the engines), with the stored options in its sliders.
  void getOptions();
  /// Closes the options panel opened by getOptions back to the HUD.
  void HideFlightOptions();
  /// Makes `control` the one gamepad and keyboard navigation starts from.
  void ViewFirstFocus(engine::ObjectHandle control);
  /// Telemetry texts with their units, green when good and red otherwise.
  void UpdateTelemetry();
  void GetQuality();
  /// Quality from mySliderQlty: 1 low (fog off), 2 medium, 3 high; other values change nothing.
  void ChangeQuality();
  /// Shows or hides "TreeShadowCasters".
  void OnOff();
  /// Stores the options in their keys, sliders cut to whole numbers.
  void SaveOptions();
  /// Loads the level now loaded again.
  void Restartlevel();
  /// Fades out and loads level `level` 2 s later.
  engine::Sequence Loadinglevel(int level);
  /// Shows the advertising banner while "viewAds_pref" is not 0.
  void viewAds();
  void GetTilt();
  /// MaxAngel and MaxAngelRoll from the pitch and roll sliders, truncated.
  void ChangeTilt();
  void GetYaw();
  void ChangeYaw();
  void GetExpertMode();
  void ChangeExpertMode();
  /// Queues a coin award (negative: a cost).
  void AplyGuiScore(int coins);
  /// The caption shown with the next award.
  void AplyScoreName(std::string caption);
  /// The coin mirror from the coin-balance holder.
  void GetScore(int coins);
  /// Stores the coin mirror under "MyScore".
  void SetScore();
  /// One pass of the award display (1 s of game time): the oldest award goes to the coin
  /// balance and is shown with the caption in force; then the next pass.
  engine::Sequence ViewFirstList();
  void ViewFirstListOut();
  /// Has the announcer say phrase `phrase`.
  void sayToRupor(int phrase);
  /// The award of one pickup at the current speed measure, flipped or not.
  void addStuntBonus();
  /// A bonus box flown through; the same box twice in a row pays once.
  void ProverkaTriggerBonus(engine::ObjectHandle box);
  /// Plays the coin icon's animation `count` times, 0.5 s apart.
  engine::Sequence MultiAnimCoins(int count);

  /// Named propeller field (Obj_Motor_4_700_1...) for frame and motor progress 1..3 and a
  /// 1-based index; nullptr outside the set.
  engine::ObjectHandle* propeller(int frame, int motor, int index);
  /// The motor set object for frame and motor progress 1..3; nullptr for other values.
  engine::ObjectHandle* motorSet(int frame, int motor);

protected:
  void onAwake() override;
  void onStart() override;
  void onPhysicsStep() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionStay(const engine::Collision& collision) override;
  void onTriggerStay(engine::Collider& other) override;

private:
  struct Contact {
    engine::ObjectHandle other;
    engine::Collider* collider;  // compared, never used once its object is gone
    std::string tag;
  };

  /// Starts `loop` in place of the one `running` names, so that a restart after a crash (or a
  /// message) leaves one wind cycle and one survey, not one more of each.
  void restartLoop(engine::SequenceId& running, engine::Sequence loop);

  engine::Rigidbody* body() const;
  engine::Store* store() const;
  engine::InputState* input() const;
  engine::AudioSource* ownSound() const;
  static void describePresentation(engine::ClassBuilder<Drone_controleNew>& c);
  static void describeCoins(engine::ClassBuilder<Drone_controleNew>& c);
  static void describeWindows(engine::ClassBuilder<Drone_controleNew>& c);
  engine::UiText* scoreText() const;
  engine::Sequence pickupCooldown();
  std::array<engine::AudioSource*, 3> engineChannels() const;
  void playEngineChannels(bool playing);
  void resetEngineChannels();
  void applyView(int view);
  void setFieldOfView(float degrees);
  void flash(bool shown, float grey);
  int storedInt(std::string_view key) const;
  float storedFloat(std::string_view key) const;
  std::string storedString(std::string_view key) const;

  void cameraStep();
  void batteryStep();
  void spinPropellers();
  void attitudeStep();
  void readControls();
  void gamepadButtons();
  CustomMapping customMapping() const;
  /// Ends listening; stores `name` for the control whose fields are given (none: wrong kind).
  void finishListening(std::string* mapped, std::string* text, std::string_view key, const std::string& name);
  void playEngineFx(bool& played, bool& other, const std::string& clip);
  engine::Sequence collisionSequence(Contact contact);
  void sideLandingCheck();
  bool raceControllerEnabled() const;
  void playOwnSound(const std::string& clip);
  /// The nearest collider along a ray that is not part of this drone (and its object's tag).
  bool firstOtherHit(glm::vec3 origin, glm::vec3 direction, float maxDistance, float& distance,
                     std::string* tag = nullptr) const;

  /// Developer keys of the physics step: engines on ("i") and off ("o"). A press is kept until a
  /// physics step has seen it, since a frame may run none.
  engine::KeyWatch m_engineOnKey{"i"}, m_engineOffKey{"o"};
  /// Draws for sound and picture only (engine wobble, the external rig's place), from a stream of
  /// their own so the flight's draws stay put whatever the view.
  engine::Random m_presentationRandom;
  engine::SequenceId m_windCycle;  ///< the wind cycle's current pass
  engine::SequenceId m_survey;     ///< the half-second survey's current pass
};

}  // namespace drone
