#pragma once

#include <glm/vec4.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// The traffic lights of one crossing. From scene start, and again from phase 1 on
/// "StartChangeAgain", it cycles for ever: main green (`pPauseColors` s), yellow (1 s), main red
/// (`pPauseColors` s), yellow (1 s). Each lamp is one object coloured on its material and moved
/// to the height of the lamp it shows; the invisible road block of the direction that is red
/// stands in the road.
class svetofor_object : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<svetofor_object>& c);

  /// The phases of the cycle, in order.
  enum class Phase { MainGreen, YellowToRed, MainRed, YellowToGreen };

  glm::vec4 colorGreen{0.1f, 0.9f, 0.2f, 1.0f}, colorYellow{1.0f, 0.8f, 0.1f, 1.0f}, colorRed{0.95f, 0.1f, 0.1f, 1.0f};
  engine::ObjectHandle ObjSvetofor, ObjSvetofor2;        ///< car lamps of the main direction
  engine::ObjectHandle ObjSvetoforRev, ObjSvetoforRev2;  ///< car lamps of the crossing direction
  engine::ObjectHandle ObjSvetofor_Pesh, ObjSvetofor_Pesh2;          ///< walkers' lamps across the main direction
  engine::ObjectHandle ObjSvetofor_Pesh_Rev, ObjSvetofor_Pesh_Rev2;  ///< walkers' lamps across the crossing
  engine::ObjectHandle obj_Svetofor_Block, obj_Svetofor_Block_Rev;   ///< road blocks of the two directions
  int pPauseColors = 10;  ///< seconds of the green and the red phase

  /// The phase shown now.
  Phase phase() const { return m_phase; }
  /// Starts the cycle again from phase 1.
  void StartChangeAgain();

  // Local heights of the lamps in their housings, metres.
  static constexpr float kCarRed = -0.098f, kCarYellow = -0.374f, kCarGreen = -0.65f;
  static constexpr float kWalkRed = -3.467f, kWalkGreen = -3.206f;

protected:
  void onStart() override { StartChangeAgain(); }
  /// Shown again (by a proximity manager), a light that had started runs its cycle from phase 1
  /// instead of standing in the phase it was hidden in.
  void onEnable() override {
    if (m_cycle) StartChangeAgain();
  }

private:
  engine::Sequence cycle();
  void show(Phase phase);

  Phase m_phase = Phase::MainGreen;
  engine::SequenceId m_cycle{};
};

}  // namespace world
