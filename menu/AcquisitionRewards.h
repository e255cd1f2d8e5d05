#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Store.h"

namespace menu {

/// What one acquisition earns besides the part: the achievements it reveals (by role), whether it
/// advances the parts-collector achievement, and the coins it pays.
struct AcquisitionReward {
  std::vector<std::string> revealed;
  bool collectorStep = false;
  int coins = 0;
};

/// Counts one acquired part of `kind` ("Battary", "Frame", "Motor", "Gimbal2d", "Gps", ...) in the
/// store's counters and works out its reward: the third battery, frame or motor set reveals
/// "three_batteries", "three_frames" or "three_motors" and pays 40; the fourth part of any kind
/// reveals "four_parts" and pays 10; the fourteenth pays 50. The coins are not added here.
AcquisitionReward countAcquisition(engine::Store& store, std::string_view kind);

}  // namespace menu
