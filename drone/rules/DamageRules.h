#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace drone {

/// What one impact of the drone body does, from the speed measure at the moment of the touch.
struct ImpactOutcome {
  float droneDamage = 0.0f;  ///< percent of charge taken from the drone
  bool crash = false;        ///< the crash sequence starts
  const char* otherMessage = nullptr;  ///< "ApplyDamage" or "GetHit" broadcast to what was hit
  int otherDamage = 0;                 ///< its argument
};
/// The impact rule for speed measure `s` against an object tagged `tag`; `alive` is false while
/// the drone is crashed (hard impacts are then ignored).
ImpactOutcome impactOutcome(float s, std::string_view tag, bool expert, bool alive);

/// How strongly a damage is felt: big hits (> 2) and small ones (0.5 < d < 2) flash the screen.
enum class HitStrength { None, Small, Big };
HitStrength hitStrength(float damage);

/// Edge lengths of the box collider a broken-off part gets, in its own model units, by its name.
glm::vec3 brokenPartBoxSize(std::string_view objectName);

/// What a repaired part costs: the caption shown with the cost and the coins (≤ 0).
struct RepairCost {
  std::string caption;
  int coins = 0;
};
/// The repair cost of a part by its object name; no caption and 0 coins for free parts.
RepairCost repairCost(std::string_view objectName);

}  // namespace drone
