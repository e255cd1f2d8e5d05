#include "characters/ZombieRules.h"

#include "engine/core/Random.h"

namespace characters {

namespace {
constexpr float kStrikeReach = 1.5f;   // metres
constexpr float kStrikeHeight = 1.2f;  // metres above or below
constexpr float kChaseHeight = 2.2f;
constexpr float kFireballHeight = 12.0f;

bool contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// Both kinds strike alike; a strike also needs the victim inside the sensing radius.
bool strikes(float distance, float height, float senseRadius) {
  return distance < kStrikeReach && distance < senseRadius && height < kStrikeHeight;
}
}  // namespace

ZombieChoice zombieChoice(float distance, float height, float senseRadius) {
  if (distance > kStrikeReach && distance < senseRadius && height < kChaseHeight) return {ZombieAction::Chase, false};
  if (strikes(distance, height, senseRadius)) return {ZombieAction::Strike, true};
  return {ZombieAction::Wander, false};
}

ZombieChoice bossChoice(float distance, float height, float senseRadius) {
  const float half = senseRadius * 0.5f;
  if (distance > kStrikeReach && distance < half && height < kFireballHeight) return {ZombieAction::Fireball, false};
  if (distance > half && distance < senseRadius && height < kFireballHeight) return {ZombieAction::Chase, false};
  if (strikes(distance, height, senseRadius)) return {ZombieAction::Strike, true};
  return {ZombieAction::Wander, false};
}

int nextWaypoint(int current) {
  if (current == 4) return 1;
  return current + 1;
}

int idleTargetOffset(engine::Random& random, int reach) {
  const int lower = random.range(1 - 2 * reach, 1 - reach);
  const int upper = random.range(reach, 2 * reach);
  return random.range(lower, upper);
}

bool isVictimName(std::string_view name) {
  return contains(name, "Drone") || contains(name, "Men") || contains(name, "Women");
}
bool isZombieName(std::string_view name) { return contains(name, "Zomby"); }
bool isCarName(std::string_view name) { return contains(name, "Mobile_Car"); }
bool isBuildingName(std::string_view name) { return contains(name, "Build_"); }

bool isWallName(std::string_view name) {
  return !isZombieName(name) && !contains(name, "Men") && !contains(name, "Women") && !isCarName(name);
}

FeelerTurn feelerTurn(std::optional<std::string_view> left, std::optional<std::string_view> right, int currentTurn) {
  const bool leftWall = left && isWallName(*left);
  const bool rightWall = right && isWallName(*right);
  if (left && !right && leftWall) return {true, 35, false};
  if (right && !left && rightWall) return {true, -35, false};
  if (leftWall && rightWall) return {true, -35, isBuildingName(*left) && isBuildingName(*right)};
  return {false, currentTurn, false};
}

}  // namespace characters
