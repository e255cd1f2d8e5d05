#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A flat screen button of the race and mission scenes (on a UiScreenTexture) whose role flags,
/// set in the scene, choose what a press released on it does: fire, artillery, options, pause,
/// screenshot, camera tilt, the maker's pages, quit. It also keeps the external camera near the
/// drone and answers the fire, camera-change and pause inputs for the roles that have them.
class btn_GUI_onTouch : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<btn_GUI_onTouch>& c);

  bool isFire = false, isButtonWeaponChange = false, isArtileryWindow = false, isOptionsButton = false;
  bool ifPause = false, ifPlay = false, ifScreen = false, isCamChange = false, isPowerButton = false;
  bool isGoogleButton = false, isFaceBoookButton = false, isTwitterButton = false, isQuitButton = false;
  engine::ObjectHandle objDrone, cam_external, objPauseButton;
  std::string mouseDown;                   ///< the click clip
  std::string PowerButtonOn, PowerButtonOff;  ///< textures of the power button
  bool ifPower = true;
  bool pSwitch = true;                     ///< the screenshot button is ready
  bool pTriggerChangeCam = false;          ///< the main camera is tilted down
  int pTempWeapon = 0;                     ///< camera view last chosen here, 0..3
  float distance = 0.0f;                   ///< metres from the drone to the external camera

  /// Performs the actions of every role flag that is set (a press released on the button).
  void Released();
  void HideOptions();
  void Paused();
  void Played() {}

protected:
  void onAwake() override;
  void onStart() override;
  void onFrame() override;

private:
  void click(const engine::GameObject* at);
  void openOptions();
  void openPage(std::size_t index);
  void keepExternalCamera();
  engine::Sequence screenshot();
};

}  // namespace menu
