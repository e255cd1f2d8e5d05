// The coin display and pickups: the rule of one pickup by table, and the award queue in a running
// drone scene (one award a second, each with the caption in force, the balance holder told).
#include "drone/rules/CoinAwards.h"

#include <gtest/gtest.h>

#include "engine/ui/UiText.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone::PickupAward;
using drone::pickupAward;

// Each row goes through pickupAward by itself, so no count or set carries over from one row to the
// next. A speed of 20.0 is still refused: it yields the single award 0 and leaves the count at 3.
// The flip changes only the first amount, 1 or 10. The tenth pickup appends 10 for the set, then
// 50 if it is the first set or 75 if it is the fifth.
TEST(PickupAward, SpeedFlipAndTheSetDecideTheAward) {
  struct Case {
    const char* what;
    float speed;
    bool flipped;
    int countBefore, setsBefore;
    std::string caption;
    std::vector<int> awards;
    int countAfter;
    bool setCompleted;
  };
  const std::vector<Case> cases = {
      {"9 m/s is too slow and does not count", 16.2f, false, 3, 0, "Low Speed! ", {0}, 3, false},
      {"exactly 10 m/s is still too slow", 20.0f, true, 3, 0, "Low Speed! ", {0}, 3, false},
      {"a plain pickup", 30.0f, false, 3, 0, "4 of 10 Coins Find + ", {1}, 4, false},
      {"a stunt pays tenfold", 30.0f, true, 0, 0, "1 of 10 Coins Find + ", {10}, 1, false},
      {"the tenth pickup adds the set and the first set 50", 30.0f, false, 9, 0, "10 of 10 Coins Bonus +", {1, 10, 50},
       0, true},
      {"the second set adds nothing more", 30.0f, true, 9, 1, "10 of 10 Coins Bonus +", {10, 10}, 0, true},
      {"the fifth set adds 75", 30.0f, false, 9, 4, "10 of 10 Coins Bonus +", {1, 10, 75}, 0, true},
  };
  for (const Case& c : cases) {
    // The function updates the count through this argument, so it needs a copy of its own: 3
    // becomes 4 on a plain pickup, and 9 wraps to 0 when the set is full.
    int count = c.countBefore;
    const PickupAward award = pickupAward(c.speed, c.flipped, count, c.setsBefore);
    EXPECT_EQ(award.caption, c.caption) << c.what;
    EXPECT_EQ(award.awards, c.awards) << c.what;
    EXPECT_EQ(count, c.countAfter) << c.what;
    EXPECT_EQ(award.setCompleted, c.setCompleted) << c.what;
    // Derived instead of given its own column: the fifth set completes with four sets before it,
    // so it must not report a first set.
    EXPECT_EQ(award.firstSet, c.setCompleted && c.setsBefore == 0) << c.what;
  }
}

// One space goes between name and amount whatever the name ends in, so "Low Speed! " with its own
// trailing space gives two spaces before the 0. A negative amount brings its own minus sign.
TEST(PickupAward, CaptionsJoinNameAmountAndUnit) {
  EXPECT_EQ(drone::awardCaption("Low Speed! ", 0), "Low Speed!  0 c");
  EXPECT_EQ(drone::awardCaption("Buy Blade", -1), "Buy Blade -1 c");
}

// Answers "ChangeScore" as the coin-balance holder does, and remembers what it got.
class BalanceHolder : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<BalanceHolder>& c) { c.op("ChangeScore", &BalanceHolder::ChangeScore); }
  void ChangeScore(int coins) { received.push_back(coins); }
  std::vector<int> received;
};

// The scene setup is handed the address of this registry, so it must outlive every scene built on
// it. The local static is filled once, on the first call, and then shared by the tests.
const engine::BehaviourRegistry& classesWithHolder() {
  static const engine::BehaviourRegistry r = [] {
    engine::BehaviourRegistry made;
    propstorm::registerGameClasses(made);
    made.add<BalanceHolder>("BalanceHolder");
    return made;
  }();
  return r;
}

class CoinDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    drone_test::startBareDrone(s, nlohmann::json::array({{{"name", "Score"}}, {{"name", "Holder"}}}));
    // This lookup has to come before the rename below, after which no object is called "Holder".
    holder = &s.scene->find("Holder")->addComponent<BalanceHolder>();
    s.scene->find("Holder")->setName("IAPManager");
    s.scene->find("Score")->addComponent<engine::UiText>();
    s.drone().GUI_Score = s.scene->find("Score");
    // Let the pass running since the start finish, so the next one begins on a whole second.
    s.run(1.0 - std::fmod(3.02, 1.0));
  }
  std::string caption() { return s.scene->find("Score")->getComponent<engine::UiText>()->text; }
  drone_test::DroneScene s{1, classesWithHolder()};
  BalanceHolder* holder = nullptr;
};

TEST_F(CoinDisplay, AwardsAreShownOneASecondWithTheCaptionInForce) {
  auto& d = s.drone();
  d.AplyScoreName("Race");
  for (int coins : {5, -2, 7}) d.AplyGuiScore(coins);
  std::vector<std::string> shown;
  for (int second = 0; second < 3; ++second) {
    // SetUp ends 3.02 + 0.98 = 4.00 s after the load, so this reads the caption 0.1 s into a
    // second, clear of the change on either side.
    s.run(0.1);
    shown.push_back(caption());
    s.run(0.9);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Race 5 c", "Race -2 c", "Race 7 c"}));
  EXPECT_EQ(holder->received, (std::vector<int>{5, -2, 7}));
  EXPECT_TRUE(d.arrScore.empty());
  s.run(1.0);
  EXPECT_EQ(caption(), "");
}

TEST_F(CoinDisplay, TheTenthPickupShowsBothAwardsWithTheSetCaption) {
  auto& d = s.drone();
  d.pSpeedReal = 50.0f;
  d.pTempBonusCount = 9;
  d.addStuntBonus();
  EXPECT_EQ(d.arrScore, (std::vector<int>{1, 10, 50}));
  // The completed set is stored at once, while its awards are still waiting in the queue.
  EXPECT_EQ(s.store->getInt(foundation::kTenCoinsCountPref), 1);
  s.run(0.1);
  EXPECT_EQ(caption(), "10 of 10 Coins Bonus + 1 c");
  s.run(1.0);
  EXPECT_EQ(caption(), "10 of 10 Coins Bonus + 10 c");
}

TEST_F(CoinDisplay, TheSameBoxTwiceInARowPaysOnce) {
  auto& d = s.drone();
  d.pSpeedReal = 50.0f;
  d.pRotateCheck = true;
  engine::GameObject& box = s.scene->createObject("box_bonus");
  d.ProverkaTriggerBonus(&box);
  // The second call gets the same object, so it must add neither an award nor a count.
  d.ProverkaTriggerBonus(&box);
  EXPECT_EQ(d.arrScore, std::vector<int>{10});
  EXPECT_EQ(d.pTempBonusCount, 1);
}

TEST_F(CoinDisplay, ACostDownToNothingMakesTheDroneFlyDamaged) {
  auto& d = s.drone();
  d.GetScore(2);
  // Adding the difference brings the stored balance to exactly 2 from whatever it was, matching
  // the score given to the drone.
  s.store->addCoins(2 - s.store->coins());
  d.AplyGuiScore(-5);
  s.run(0.1);
  EXPECT_TRUE(d.ifDamaged);
  // 2 - 5 would be -3, but the score stops at 0.
  EXPECT_EQ(d.pMyScore, 0);
  d.AplyGuiScore(20);
  s.run(1.0);
  EXPECT_FALSE(d.ifDamaged);
}

}  // namespace
