/*
 * Raises the stored counters for one acquired part and derives its reward from the new counts.
 * Thresholds are tested by equality, so a later acquisition past a threshold pays nothing for it
 * again.
 */
#include "menu/AcquisitionRewards.h"

#include "foundation/StoreKeys.h"

namespace menu {

namespace {

int raise(engine::Store& store, std::string_view key) {
  const int count = store.getInt(key) + 1;
  store.setInt(key, count);
  return count;
}

}  // namespace

AcquisitionReward countAcquisition(engine::Store& store, std::string_view kind) {
  struct KindCounter {
    std::string_view kind, key, role;
  };
  static constexpr KindCounter kCounters[] = {
      {"Battary", foundation::kBattaryCountPref, "three_batteries"},
      {"Frame", foundation::kFrameCountPref, "three_frames"},
      {"Motor", foundation::kMotorCountPref, "three_motors"},
  };
  AcquisitionReward reward;
  // A kind with no row, such as "Gps", raises only the overall count below.
  for (const KindCounter& counter : kCounters)
    if (counter.kind == kind && raise(store, counter.key) == 3) {
      reward.revealed.emplace_back(counter.role);
      reward.coins += 40;
    }
  const int parts = raise(store, foundation::kPartsCountPref);
  if (parts == 4) {
    reward.revealed.emplace_back("four_parts");
    reward.coins += 10;
  }
  reward.collectorStep = true;
  // Rewards add up: a third battery that is also the fourth part pays 40 + 10 = 50.
  if (parts == 14) reward.coins += 50;
  return reward;
}

}  // namespace menu
