#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace menu {

/// The shop's configuration (content/garage.json): the coin balance of a fresh save and the price
/// of every part, in coins.
struct GarageConfig {
  int startingCoins = 0;
  std::map<std::string, int, std::less<>> prices;
  /// The price of `part`; -1 when it is not for sale.
  int price(std::string_view part) const;
};

/// Reads the configuration from parsed JSON ({"startingCoins": N, "prices": {"Frame_3": N, ...}}).
/// Every fault (a missing or negative number, a price for a name that is not a part) is one log
/// line naming `file` and the JSON path and leaves that entry out; the rest is still read.
GarageConfig readGarageConfig(const nlohmann::json& document, std::string_view file, engine::Log& log);

}  // namespace menu
