#include <gtest/gtest.h>

#include "characters/ZombieRules.h"
#include "engine/core/Random.h"

namespace characters {
namespace {

struct ChoiceCase {
  float distance, height, radius;
  ZombieChoice zombie, boss;
};

constexpr ZombieChoice kChase{ZombieAction::Chase, false};
constexpr ZombieChoice kStrike{ZombieAction::Strike, true};
constexpr ZombieChoice kFire{ZombieAction::Fireball, false};
constexpr ZombieChoice kWander{ZombieAction::Wander, false};

TEST(ZombieRulesTest, ChoiceByDistanceAndHeight) {
  const ChoiceCase cases[] = {
      {6.0f, 0.5f, 15.0f, kChase, kFire},     // boss: inside half the radius
      {1.4f, 0.5f, 15.0f, kStrike, kStrike},
      {1.5f, 0.0f, 15.0f, kWander, kWander},  // exactly 1.5: neither
      {1.4f, 1.3f, 15.0f, kWander, kWander},  // a drone hovering just above
      {3.0f, 2.5f, 15.0f, kWander, kFire},    // too high to chase, not to throw at
      {16.0f, 0.0f, 15.0f, kWander, kWander}, // out of sensing range
      {14.1f, 10.0f, 32.0f, kWander, kFire},   // 10 m up and 10 m away
      {16.4f, 13.0f, 32.0f, kWander, kWander},// 13 m up: ignored by the boss
      {20.0f, 0.0f, 32.0f, kChase, kChase},  // beyond half the radius
      {16.0f, 0.0f, 32.0f, kChase, kWander},  // exactly half the radius
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " m, " << c.height << " m up, radius " << c.radius);
    EXPECT_EQ(zombieChoice(c.distance, c.height, c.radius), c.zombie);
    EXPECT_EQ(bossChoice(c.distance, c.height, c.radius), c.boss);
  }
}

TEST(ZombieRulesTest, WaypointsLoopFourToOne) {
  const int after[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {0, 1}, {7, 8}};
  for (const auto& [from, to] : after) EXPECT_EQ(nextWaypoint(from), to) << from;
}

TEST(ZombieRulesTest, FeelersTurnAwayFromWallsOnly) {
  using N = std::optional<std::string_view>;
  struct Case {
    N left, right;
    FeelerTurn turn;
  } cases[] = {
      {std::nullopt, std::nullopt, {false, 12, false}},
      {N("House"), std::nullopt, {true, 35, false}},
      {std::nullopt, N("House"), {true, -35, false}},
      {N("House"), N("Wall"), {true, -35, false}},
      {N("Build_1"), N("Build_2"), {true, -35, true}},
      {N("Zomby"), std::nullopt, {false, 12, false}},
      {std::nullopt, N("Mobile_Car_3"), {false, 12, false}},
      {N("Women"), N("House"), {false, 12, false}},  // one line stopped by a person is no wall
  };
  for (const Case& c : cases) EXPECT_EQ(feelerTurn(c.left, c.right, 12), c.turn) << c.left.value_or("-") << " / " << c.right.value_or("-");
}

TEST(ZombieRulesTest, IdleTargetOffsetsStayWithinTwoThousandMetres) {
  engine::Random random(5);
  int lowest = 0, highest = 0;
  for (int i = 0; i < 4000; ++i) {
    const int a = idleTargetOffset(random);
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
  }
  EXPECT_GE(lowest, -1999);
  EXPECT_LE(highest, 1998);
  EXPECT_LT(lowest, -1000);
  EXPECT_GT(highest, 1000);
}

TEST(ZombieRulesTest, NamesAreCaseSensitiveSubstrings) {
  EXPECT_TRUE(isVictimName("Drone"));
  EXPECT_TRUE(isVictimName("Men"));
  EXPECT_TRUE(isVictimName("Women(Clone)"));
  EXPECT_FALSE(isVictimName("men"));
  EXPECT_FALSE(isVictimName("Zomby"));
  EXPECT_TRUE(isZombieName("Zomby(Clone)"));
  EXPECT_TRUE(isCarName("Mobile_Car_12"));
  EXPECT_FALSE(isWallName("Mobile_Car"));
  EXPECT_TRUE(isWallName("Build_7"));
}

}  // namespace
}  // namespace characters
