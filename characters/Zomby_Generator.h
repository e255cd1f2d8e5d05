#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace characters {

/// The zombie spawner (its object is named "Zomby_Generator"): places three civilians named
/// "Men" when the scene starts, then keeps up to ten zombies alive by spawning one a second onto
/// one of three waypoint routes, and shows the live and killed counts on two 3D texts. The
/// zombies report their deaths to it by message.
class Zomby_Generator : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Zomby_Generator>& c);

  int pCountZomb = 0;      ///< zombies alive
  int PCountZombKill = 0;  ///< zombies killed
  engine::ObjectHandle ObjtextCount, ObjtextCountKill;  ///< UiText3D displays of the two counts
  engine::Prefab InstantZombObj;  ///< the zombie (carries ZOMB_AI)
  engine::Prefab InstantMenObj;   ///< the civilian
  engine::ObjectHandle target1, target2, target3, target4, target5, target6, target7, target8, target9, target10;
  engine::ObjectHandle StartPoint1, StartPoint2, StartPoint3;  ///< where the civilians stand
  int RandomGenerWay = 0;  ///< the route (1..3) of the last zombie

  /// The live count +1 (true) or −1 (false).
  void Zomb_Count_Update(bool plus);
  /// The kill count +1 (true) or −1 (false).
  void Zomb_Count_Kill_Update(bool plus);

protected:
  void onStart() override;

private:
  engine::Sequence spawnLoop();
  void spawnZombie();
};

}  // namespace characters
