#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// The ears of the scene: 3D sound is heard from its object's position and orientation, read
/// every frame (usually the camera). With several enabled listeners the first one enabled is used.
/// An AudioHighPassFilter on the same object filters everything heard.
class AudioListener : public Behaviour {
protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
