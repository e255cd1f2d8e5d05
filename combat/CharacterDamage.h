#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// A person that can be hurt: loses hit points to "ApplyDamage" and "GetHit", may raise an
/// alarm when hit, and on death leaves its replacement and effects and costs the drone's pilot a
/// coin ("Attack Human! ").
class CharacterDamage : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CharacterDamage>& c);

  float hitPoints = 100.0f;
  engine::Prefab deadReplacement;  ///< made where it died, in its pose
  engine::Prefab PickUpBonus;      ///< made where it died
  engine::Prefab RingFX;           ///< made where it died, turned by pRot
  engine::Prefab SmokeFX;          ///< made where it died, turned by pRot
  /// Rotation of the two effects: half a turn about the axis between up and forward.
  glm::quat pRot{0.0f, 0.0f, 0.70710678f, 0.70710678f};
  bool ifAlarm = false;            ///< a hit raises the alarm
  int TimeOutAlarm = 5;            ///< seconds the alarm lasts
  bool TimeOuted = true;           ///< no alarm is running: the next hit may raise one
  engine::Prefab AlarmSoundInst;   ///< the alarm's sound, made at the person while it lasts
  engine::ObjectHandle objAlarm;   ///< the alarm lights, active while the alarm lasts
  engine::ObjectHandle tempAlarm;  ///< the running alarm sound

  /// Subtracts `damage` hit points (ignored once dead); raises the alarm; dies at 0 or below.
  void ApplyDamage(float damage);
  /// The same as ApplyDamage.
  void GetHit(float damage);
  /// Dies now.
  void Detonate();
  /// A push on the body; a person takes no notice.
  void Impulse(glm::vec3 force);

protected:
  void onStart() override;

private:
  engine::Sequence alarm();
  void die();
};

}  // namespace combat
