#pragma once

#include <optional>
#include <string_view>

namespace engine {
class Random;
}

namespace characters {

/// What a free zombie does this frame.
enum class ZombieAction { Chase, Strike, Fireball, Wander };

/// The choice of a frame and whether the victim is within striking reach (`pCheckDist`), which
/// is written every frame even while a timed action runs.
struct ZombieChoice {
  ZombieAction action = ZombieAction::Wander;
  bool inReach = false;
  friend bool operator==(const ZombieChoice&, const ZombieChoice&) = default;
};

/// The ordinary zombie's choice for a victim `distance` metres away, `height` metres above or
/// below, with sensing radius `senseRadius`: chase beyond 1.5 m, strike within it, else wander.
ZombieChoice zombieChoice(float distance, float height, float senseRadius);
/// The boss's choice: fireballs out to half the radius (up to 12 m above or below), chase beyond.
ZombieChoice bossChoice(float distance, float height, float senseRadius);

/// The waypoint (1..4) after `current`, 4 going back to 1; any other value only grows by one.
int nextWaypoint(int current);

/// One offset of the idle target along x or z: a whole number between a lower bound drawn from
/// -(2 reach - 1)..-reach and an upper bound drawn from reach..2 reach - 1 (upper excluded):
/// -1999..-1000 and 1000..1999 for a zombie.
int idleTargetOffset(engine::Random& random, int reach = 1000);

/// Case-sensitive tests of the scene names characters recognise one another by.
bool isVictimName(std::string_view name);       ///< "Drone", "Men" or "Women"
bool isZombieName(std::string_view name);       ///< "Zomby"
bool isCarName(std::string_view name);          ///< "Mobile_Car"
bool isBuildingName(std::string_view name);     ///< "Build_"
/// A feeler is stopped by a wall: anything but a zombie, a person or a car.
bool isWallName(std::string_view name);

/// How the feelers steer: the turn while avoiding (degrees factor, `pRotContactRay`) and
/// whether a wall blocks the way; `scorch` when both feelers touch buildings.
struct FeelerTurn {
  bool blocked = false;
  int turn = 35;
  bool scorch = false;
  friend bool operator==(const FeelerTurn&, const FeelerTurn&) = default;
};
/// The feelers' verdict from the names of what the left and right lines hit (none: clear).
/// `currentTurn` is kept when no wall blocks.
FeelerTurn feelerTurn(std::optional<std::string_view> left, std::optional<std::string_view> right, int currentTurn);

}  // namespace characters
