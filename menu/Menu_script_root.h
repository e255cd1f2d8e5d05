#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "menu/GarageModels.h"

namespace engine {
class Store;
}

namespace menu {

/// The main menu's controller on "0MENU_SCRIPT_ROOT": first-run values and the starter parts, the
/// menu camera's two states, the garage display and the build, the options and the mapping, the
/// location choice and its loading. Other menu objects reach it by scene messages. Object
/// references left unset in the scene are found by the object's own name when the scene starts
/// (the garage models are built in code under those names).
class Menu_script_root : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Menu_script_root>& c);

  // ---- scene references
  engine::ObjectHandle Camera_01;
  engine::ObjectHandle Target_GetCoins, Target_Frame, Target_Battary, Target_Motor, Target_Fpv, Target_GPS,
      Target_TEL, Target_SENS, Target_MAP, Target_Drone;
  engine::ObjectHandle Obj_Frame_01, Obj_Frame_02, Obj_Frame_03;
  engine::ObjectHandle Obj_Battary_01, Obj_Battary_02, Obj_Battary_03;
  engine::ObjectHandle Obj_Motor_3_400, Obj_Motor_3_700, Obj_Motor_3_1000;
  engine::ObjectHandle Obj_Motor_4_400, Obj_Motor_4_700, Obj_Motor_4_1000;
  engine::ObjectHandle Obj_Motor_6_400, Obj_Motor_6_700, Obj_Motor_6_1000;
  engine::ObjectHandle Obj_GPS_01, Obj_GPS_02, Obj_TEL_01, Obj_TEL_02, Obj_SENS_01, Obj_SENS_02;
  engine::ObjectHandle Obj_Fpv_01, Obj_Fpv_02, Obj_Fpv_03, Obj_Propellers_01;
  engine::ObjectHandle objMenuSelectLocationButtons;  ///< one child per location, in order
  engine::ObjectHandle objAds;                        ///< the advertising object
  engine::ObjectHandle Audio_Source_01, Audio_Source_02, Audio_Source_03, Audio_Source_04, Audio_Source_05,
      Audio_Source_07, Audio_Source_08;
  engine::ObjectHandle ObjCamShake;  ///< sent "Play" with "Shake" on errors, purchases and coins

  // ---- state
  bool ifEnabledTouch = false;    ///< the orbit camera is on: the 3D garage triggers react
  bool viewUpgrageMenu = false;   ///< a garage part panel is open
  bool ifViewHelp = false, ifViewCredits = false, ifViewTips = true;
  int pCurrentSelFrameProgress = 0, pCurrentSelBattaryProgress = 0, pCurrentSelMotorProgress = 0,
      pCurrentSelFpvProgress = 0, pCurrentSelGPSProgress = 0, pCurrentSelTELProgress = 0,
      pCurrentSelSENSProgress = 0, pCurrentSelPIDProgress = 0;
  int pCurrentSelWeaponMarker = 0, pCurrentSelWeaponPitard = 0;  ///< the machine gun and the rockets fitted
  int pStartingLocation = 0;  ///< the location being loaded, 0 while none

  // ---- options panel: slider values, labels, what is enabled
  float mySliderQlty = 0, mySliderInput = 0, mySliderDirect = 0, mySliderLefthand = 0, mySliderExpertmode = 0;
  float mySliderTilt = 0, mySliderRoll = 0, mySliderYaw = 0;
  std::string qualityText, inputText, DirectText, lefthandText, ExpertText, TiltText, RollText, YawText;
  glm::vec4 ExpertTextColor{1.0f};
  bool mySliderDirectEnabled = true, myMappedButtonEnabled = true, mySliderLefthandEnabled = true;
  int MaxAngle = 0, MaxAngelRoll = 0;
  float SpeedYaw = 0.0f;
  int ifGameInput = 0;
  bool ifXinput = false, LeftHandedMode = false;

  // ---- mapping sub-panel
  bool ifListen = false;
  std::string currentAxis;
  std::string inputMapped_Throttle, inputMapped_Yaw, inputMapped_Pitch, inputMapped_Roll, inputMapped_Camera,
      inputMapped_Pause;
  std::string joysticks, inputAlertInput, inputTextAxis, buttonText;
  std::string inputThrottle, inputYaw, inputPitch, inputRoll, inputCamera, inputPause;
  /// Colours of the assignment labels: cyan once assigned here.
  glm::vec4 inputThrottleColor{1.0f}, inputYawColor{1.0f}, inputPitchColor{1.0f}, inputRollColor{1.0f},
      inputCameraColor{1.0f}, inputPauseColor{1.0f};
  bool InvertInputThrottle = false, InvertInputYaw = false, InvertInputPitch = false, InvertInputRoll = false;

  // ---- main menu (flow)
  void ViewSelectLocations();
  /// Stores the location, starts the fade and loads scene `location` 2 s later.
  void StartGame(int location);
  void GetOptionsMenu();
  /// Saves the options and returns to the orbit view.
  void HideOptionsMenu();
  void GetCoinsMenu();
  void GetParts();
  void ExitCoinsMenu();
  void GetHelp();
  void hideGUIHelp();
  void GetCredits();
  void hideGUI();
  void HideTips();
  /// Shows the main page's tip again (the garage's tips trigger).
  void ViewTips();
  /// Plays a menu sound: "BtnDown", "BtnDeselect", "Error", "Buy", "Coin", "Slider", "Swoosh".
  void SoundPlay(std::string name);
  /// true: orbit camera (3D garage active); false: glide camera.
  void ChangeViewCam(bool orbit);
  void FindFirstFocus();
  void ViewFirstFocus(engine::ObjectHandle object);
  void viewAds();
  void removeAds();
  /// Opens an http(s) address in the desktop's browser; other addresses are refused.
  void OpenURLs(std::string address);
  void ExitGame();

  // ---- garage
  void MenuUpgradeFrame(std::string name);
  void MenuUpgradeBattary(std::string name);
  void MenuUpgradeMotor(std::string name);
  void MenuUpgradeFpv(std::string name);
  void MenuUpgradeGPS(std::string name);
  void MenuUpgradeTEL(std::string name);
  void MenuUpgradeSENS(std::string name);
  void MenuUpgradePID(std::string name);
  void MenuUpgradeFrameStart();
  void MenuUpgradeBattaryStart();
  void MenuUpgradeMotorStart();
  void MenuUpgradeFpvStart();
  void MenuUpgradeGPSStart();
  void MenuUpgradeTELStart();
  void MenuUpgradeSENSStart();
  void MenuUpgradePIDStart();
  /// The inventory selected `part`: apply it (add-ons also glide the camera to them).
  void Buy_parts_shop(std::string part);
  /// The inventory deselected `part`.
  void Deselect_parts_shop(std::string part);
  void ShowMenuUpgrade(std::string panel);
  void HideMenuUpgrade();

  // ---- options
  void GetQuality();
  void ChangeQuality();
  void GetInput();
  void ChangeInput();
  void GetDirect();
  void ChangeDirect();
  void GetLefthend();
  void ChangeLefthend();
  void GetExpertMode();
  void ChangeExpertMode();
  void GetTilt();
  void ChangeTilt();
  void GetYaw();
  void ChangeYaw();
  void SaveOptions();

  // ---- mapping
  void GetMapping();
  void ViewCalibrate();
  void ChangeListenAxis(std::string function);
  void ListenInput();
  void SaveAxis(std::string axis);
  void SaveButtons(std::string button);
  void SetInvertAxis(std::string axis);

  /// The models the garage shows now.
  const GarageModels& garageModels() const { return m_models; }

protected:
  void onAwake() override;
  void onStart() override;
  void onFrame() override;

private:
  engine::Store* store() const;
  engine::Sequence starterParts();
  engine::Sequence loadLocation(int location);
  void glideTo(const engine::ObjectHandle& target);
  void applySlot(BuildSlot slot, const std::string& name);
  GarageBuild build() const;
  void setBuild(const GarageBuild& build);
  void showModels();
  void findUnsetReferences();
  void stopListening();

  GarageModels m_models;
};

}  // namespace menu
