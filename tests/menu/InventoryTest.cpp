/*
 * Buys, selects and counts garage parts against a real store in a temporary folder. acquirePart
 * checks a part against the store and the price list before it takes coins, while selectPart swaps
 * out parts of the same kind and returns them. countAcquisition keeps its counters in the store,
 * so its rewards depend on the calls before it. The last test reads a faulty price list.
 */
#include "menu/Inventory.h"

#include <gtest/gtest.h>

#include "foundation/StoreKeys.h"
#include "menu/AcquisitionRewards.h"
#include "tests/menu/StoreFixture.h"

namespace menu {
namespace {

class InventoryTest : public StoreFixture {
protected:
  // Parts without a price here, such as Camera and Motors_700, are not for sale.
  GarageConfig config{0, {{"battary_3000", 200}, {"battary_4000", 450}, {"Gps", 250}, {"Frame_6", 600}}};
};

TEST_F(InventoryTest, BuyingTakesThePriceAndSelectsThePartInPlaceOfItsKind) {
  store->addCoins(300);
  store->grantPart("battary_2200");
  selectPart(*store, "battary_2200");
  EXPECT_EQ(acquirePart(*store, config, "battary_3000"), Acquisition::Acquired);
  EXPECT_EQ(store->coins(), 100);
  EXPECT_TRUE(store->isPartSelected("battary_3000"));
  EXPECT_FALSE(store->isPartSelected("battary_2200"));
  // The return value lists what the selection displaced, here the battery that was just bought.
  EXPECT_EQ(selectPart(*store, "battary_2200"), std::vector<std::string>{"battary_3000"});
}

TEST_F(InventoryTest, AFailedAcquisitionChangesNothing) {
  // One coin short of the 200 for battary_3000. Gps costs 250 and is owned, so its AlreadyOwned
  // result shows that ownership is checked before the coins.
  store->addCoins(199);
  store->grantPart("Gps");
  struct Case {
    const char* part;
    Acquisition result;
  };
  for (const Case& c : {Case{"battary_3000", Acquisition::NotEnoughCoins}, Case{"Gps", Acquisition::AlreadyOwned},
                        Case{"Camera", Acquisition::NotForSale}, Case{"Motors_700", Acquisition::NotForSale}}) {
    EXPECT_EQ(acquirePart(*store, config, c.part), c.result) << c.part;
    EXPECT_FALSE(acquisitionFailure(c.result, *store, config, c.part).empty());
  }
  EXPECT_EQ(store->coins(), 199);
  EXPECT_EQ(store->ownedParts(), std::vector<std::string>{"Gps"});
  EXPECT_EQ(acquisitionFailure(Acquisition::NotEnoughCoins, *store, config, "battary_3000"),
            "Not enough coins! battary_3000 costs 200 coins, you have 199. Win races to earn more.");
}

TEST_F(InventoryTest, AddOnsAreSelectedBesideEachOther) {
  for (const char* part : {"Gps", "Telemetry"}) {
    store->grantPart(part);
    // An empty list means nothing was displaced: the two add-ons do not share a kind.
    EXPECT_TRUE(selectPart(*store, part).empty());
  }
  EXPECT_TRUE(store->isPartSelected("Gps"));
  EXPECT_TRUE(store->isPartSelected("Telemetry"));
}

TEST_F(InventoryTest, AcquisitionCountersPayAtThreeFourAndFourteen) {
  // kind of each acquisition, and the coins and reveals it earns
  struct Case {
    const char* kind;
    int coins;
    std::vector<std::string> revealed;
  };
  // The third part of a kind pays 40, the fourth part overall 10 and the fourteenth 50. The fourth
  // battery therefore earns 10 from the overall count and nothing more from its own kind.
  const std::vector<Case> cases = {
      {"Battary", 0, {}},  {"Battary", 0, {}},        {"Battary", 40, {"three_batteries"}},
      {"Battary", 10, {"four_parts"}}, {"Frame", 0, {}}, {"Frame", 0, {}},
      {"Frame", 40, {"three_frames"}}, {"Gps", 0, {}},   {"Motor", 0, {}},
      {"Motor", 0, {}},    {"Motor", 40, {"three_motors"}}, {"Sensor", 0, {}},
      {"Pid1", 0, {}},     {"Telemetry", 50, {}},     {"Telemetry", 0, {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The order of the rows matters, since each call raises counters that the next one reads.
    const AcquisitionReward reward = countAcquisition(*store, cases[i].kind);
    EXPECT_EQ(reward.coins, cases[i].coins) << "acquisition " << i + 1;
    EXPECT_EQ(reward.revealed, cases[i].revealed) << "acquisition " << i + 1;
    EXPECT_TRUE(reward.collectorStep);
  }
  EXPECT_EQ(store->getInt(foundation::kPartsCountPref), 15);
  EXPECT_EQ(store->getInt(foundation::kBattaryCountPref), 4);
  EXPECT_EQ(store->getInt(foundation::kFrameCountPref), 3);
  EXPECT_EQ(store->getInt(foundation::kMotorCountPref), 3);
}

TEST_F(InventoryTest, GarageConfigurationFaultsAreReportedAndLeftOut) {
  const auto document = nlohmann::json::parse(R"({"startingCoins": -5, "prices": {"Gps": 250, "Rotor": 3, "Sensor": "x"}})");
  const GarageConfig read = readGarageConfig(document, "garage.json", log);
  EXPECT_EQ(read.startingCoins, 0);
  EXPECT_EQ(read.price("Gps"), 250);
  EXPECT_EQ(read.price("Sensor"), -1);
  // The negative coins, the unknown Rotor and the text price give one error each; the valid Gps
  // price is still read.
  EXPECT_EQ(log.errors().size(), 3u);
  // Rotor comes second because the starting coins are checked before the prices, and the JSON
  // object yields its keys in alphabetical order.
  EXPECT_EQ(log.errors()[1], "garage.json: /prices/Rotor: not a part of the garage");
}

}  // namespace
}  // namespace menu
