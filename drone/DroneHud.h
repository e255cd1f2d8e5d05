#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiBinding.h"

namespace engine {
class UiText;
}

namespace drone {

class Drone_controleNew;

/// The player's screens in flight, built in code when the scene starts and handed to the drone
/// "Drone": the HUD (telemetry, coin caption and mirror, pause button, key help), the pause window
/// (Resume, Options, Restart, Main menu, Quit), the options panel and the not-enough-coins window.
/// On a desktop Escape pauses and resumes in every input mode; P pauses and C (or the "CamChange"
/// input, pressed by the touch camera button) changes the camera with the touch sticks and the
/// keyboard (the gamepad modes have their own buttons for both).
class DroneHud : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<DroneHud>& c);

  /// The screen buttons of touch play, shown exactly while the touch sticks are.
  engine::ObjectHandle touchButtons;
  /// Called when the options panel that was opened in flight (not from the pause window) closes.
  std::vector<engine::UiBinding> onFlightOptionsClosed;

  /// Opens the options panel from the pause window, or closes it back to the pause window.
  void ShowOptions(bool shown);
  /// Closes the options panel back to where it was opened: the pause window or flight.
  void CloseOptions();

protected:
  void onAwake() override;
  void onFrame() override;

private:
  Drone_controleNew* drone() const;
  void buildHud(Drone_controleNew& d);
  void buildPause(Drone_controleNew& d);
  void buildOptions();
  void buildNotCoins(Drone_controleNew& d);
  void desktopKeys(Drone_controleNew& d);
  void syncOptions(Drone_controleNew& d);

  engine::ObjectHandle m_drone;
  engine::ObjectHandle m_telemetry, m_options, m_keyHelp;
  engine::UiText* m_coins = nullptr;
  struct OptionRow {
    engine::ObjectHandle slider, caption;
    float Drone_controleNew::*value;
    std::string Drone_controleNew::*text;
  };
  std::vector<OptionRow> m_rows;
  bool m_optionsFromPause = false;
};

}  // namespace drone
