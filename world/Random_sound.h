#pragma once

#include <string>

#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// At scene start plays one of three explosion clips, drawn at even odds, on its audio source.
class Random_sound : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Random_sound>& c);

  std::string Explosive1, Explosive2, Explosive3;
  int pRandomSound = 0;  ///< the clip drawn, 1..3

protected:
  void onStart() override;
};

}  // namespace world
