#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// A touch-aimed artillery strike. "Fire" readies it (the fire button turns green and the aiming
/// window opens) or stands it down; "FindTheCheese" aims where the pointer touches the scene and
/// brings down three shells from 50 m above that point, each landing a whole metre or less
/// further toward -x and -z than the one before. It may strike again 5 s after the last shell.
class Artilery : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Artilery>& c);

  float rodentRange = 250.0f;               ///< metres the aiming ray reaches
  int pLayerMask = -1;                      ///< layers the aiming ray can hit (bit mask)
  engine::Prefab fx_getPoint;               ///< target marker, made 3 m above the aimed point
  engine::Prefab fx_gethit;                 ///< a shell
  glm::vec3 tempHit{0.0f};                  ///< where the next shell starts
  bool isFireReady = false;                 ///< the aiming window is open
  bool pEnabled = true;                     ///< no strike is under way
  engine::ObjectHandle ButtonFireGuiObj;    ///< its fire button (a screen texture)
  engine::ObjectHandle ButtonArtileryWindowObj;  ///< the aiming window (a screen texture)
  engine::ObjectHandle Audio_Chanel_02;     ///< the audio source its sounds play on
  std::string ArtilerySound;                ///< clip of the strike
  std::string ArtileryReadySound;           ///< clip of readying
  engine::Prefab objFinger3;                ///< the hint shown the first time

  /// Readies the strike or stands it down (only while no strike is under way).
  void Fire();
  /// Aims at the touched point and strikes there.
  engine::Sequence FindTheCheese();
  /// 0 hides the fire button; another view shows it from the 21st track on.
  void ViewButtonFire(int view);

  static constexpr float kMarkerHeight = 3.0f;  ///< metres above the aimed point
  static constexpr float kShellHeight = 50.0f;  ///< metres above the marker

protected:
  void onStart() override;

private:
  engine::Sequence hint();
  void shell();
  void playSound(const std::string& clip);
};

}  // namespace combat
