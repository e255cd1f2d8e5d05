#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/input/KeyWatch.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace characters {

/// The separatist assault on a building (on the object named "Script"): a soldier is spawned
/// every 3 s while fewer than three are out, at one of two points, and the building's hold
/// (100) falls with "ApplyDamage", its bar's width showing hold / 10 in whole numbers. A
/// released Q sends one more soldier at once, for trying the assault out.
class separat_script : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<separat_script>& c);

  engine::Prefab Obj1, Obj2;             ///< the two soldier templates
  engine::ObjectHandle ObjPos1, ObjPos2; ///< their spawn points
  int pZAhvatBuild = 100;                ///< the building's hold
  engine::ObjectHandle HelthBar;         ///< its local x scale shows the hold / 10
  float pTime = 0.0f;                    ///< hundredths of a second since the last soldier
  int SolderCount = 0;                   ///< soldiers out

  /// Lowers the hold by `change` (ignored once it is 0 or below).
  void ApplyDamage(int change);
  /// One soldier fewer out.
  void MinusSolder() { --SolderCount; }

protected:
  void onStart() override;
  void onPhysicsStep() override;

private:
  void spawnSoldier();

  engine::KeyWatch m_spawnKey{"q"};  // a physics step may come several frames after the release
};

}  // namespace characters
