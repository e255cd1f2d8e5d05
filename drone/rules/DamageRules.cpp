#include "drone/rules/DamageRules.h"

namespace drone {

namespace {
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
}  // namespace

ImpactOutcome impactOutcome(float s, std::string_view tag, bool expert, bool alive) {
  ImpactOutcome out;
  if (s <= 10.0f) return out;
  if (s <= 50.0f) {
    out.droneDamage = s / 5.0f;
    if (tag == "Cars") {
      out.otherMessage = "ApplyDamage";
      out.otherDamage = 1;
    }
    return out;
  }
  if (!alive) return out;
  // People and cars take the blow themselves; scenery breaks the drone.
  if (tag == "people") return {0.0f, false, "GetHit", 10};
  if (tag == "Cars") return {0.0f, false, "ApplyDamage", 10};
  if (expert) out.crash = true;
  else out.droneDamage = s * 0.25f;
  return out;
}

HitStrength hitStrength(float d) {
  if (d > 2.0f) return HitStrength::Big;
  if (d > 0.5f && d < 2.0f) return HitStrength::Small;
  return HitStrength::None;
}

glm::vec3 brokenPartBoxSize(std::string_view name) {
  if (contains(name, "propeller_") || contains(name, "camera_chehol")) return glm::vec3(150.0f);
  if (contains(name, "motor_")) return glm::vec3(0.1f);
  if (contains(name, "battary_")) return {70.0f, 140.0f, 50.0f};
  if (contains(name, "FlighController") || contains(name, "Telemetry")) return {0.1f, 0.05f, 0.05f};
  if (contains(name, "Axis_Z")) return glm::vec3(100.0f);
  return glm::vec3(2.0f);  // twice a box collider's default edge
}

RepairCost repairCost(std::string_view name) {
  if (contains(name, "frame_luch")) return {"Print Frame Part", -2};
  if (contains(name, "camera_chehol")) return {"Print Camera Holder", -2};
  if (contains(name, "propeller_")) return {"Buy Blade", -1};
  if (contains(name, "FlighController")) return {"Repair Controller", -5};
  if (contains(name, "video_transmitter")) return {"Repair Video Transmiter", -5};
  return {};
}

}  // namespace drone
