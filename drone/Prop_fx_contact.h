#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// A propeller's contact volume ("PROP_FL", "PROP_FR", "PROP_RL", "PROP_RR"): foliage drags the
/// drone down and costs charge, breakable props break, anything else strikes the propeller once:
/// a crash in expert mode, 5 % charge in novice mode, and the blade breaks off. Its leaf particles
/// wait paused with emission off and fly while an intact blade is in foliage.
class Prop_fx_contact : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Prop_fx_contact>& c);

  engine::ObjectHandle pParticleFx_Collision_Plants;  ///< leaf particles
  engine::ObjectHandle Root_Obj;                      ///< the drone
  engine::ObjectHandle other_Obj1, other_Obj2, other_Obj3;  ///< the drone's other propellers
  std::string Audio_plants, Audio_contact_all;        ///< clip names
  bool pAlive = true;                                 ///< the propeller is intact
  int ExpertMode = 0;                                 ///< from "isExpertMode_Pref" at scene start

  /// Arms (true) or disarms (false) the contact.
  void inputAlive(bool alive);

protected:
  void onStart() override;
  void onTriggerStay(engine::Collider& other) override;

private:
  void strike(engine::GameObject& other);
};

}  // namespace drone
