#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// A boat on a waypoint path: its wake shows while it moves ("ChangeSpeed" above 0, from the
/// path's events) and its engine starts then and keeps sounding.
class Fx_lodka : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Fx_lodka>& c);

  engine::ObjectHandle LodkaFxWater;  ///< wake effect
  std::string SoundEngine_Def;        ///< engine loop clip

  void FxWater(bool shown);
  void ChangeSpeed(float v);

protected:
  void onStart() override;
};

}  // namespace world
