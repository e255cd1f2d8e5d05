/*
 * Applies one hit and detects death: from 5, 8 damage leaves -3 and returns true.
 */
#include "combat/HitPoints.h"

namespace combat {

bool takeDamage(float& hitPoints, float damage, DeadAt deadAt) {
  auto dead = [deadAt](float hp) { return deadAt == DeadAt::ZeroOrBelow ? hp <= 0.0f : hp < 0.0f; };
  if (dead(hitPoints)) return false;
  hitPoints -= damage;
  return dead(hitPoints);
}

}  // namespace combat
