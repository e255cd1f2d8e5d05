/*
 * Turns a parsed JSON document into garage prices and starting coins, logging problems with their
 * path instead of throwing them at the caller. A bad entry costs only itself: whatever else was
 * readable is still returned, and rejected values leave the defaults in place.
 */
#include "menu/GarageConfig.h"

#include "menu/PartCatalogue.h"

namespace menu {

namespace {

// The type test must come first, as the range is read as an integer. The upper bound keeps the
// value within int, and out is written only on success.
bool coinAmount(const nlohmann::json& value, const std::string& where, engine::Log& log, int& out) {
  if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1'000'000'000) {
    log.error(where + ": expected a whole number of coins, 0 or more");
    return false;
  }
  out = value.get<int>();
  return true;
}

}  // namespace

// Returns -1 for a part without a price, which keeps it distinct from a valid price of 0.
int GarageConfig::price(std::string_view part) const {
  const auto it = prices.find(part);
  return it == prices.end() ? -1 : it->second;
}

GarageConfig readGarageConfig(const nlohmann::json& document, std::string_view file, engine::Log& log) {
  GarageConfig config;
  const std::string name(file);
  if (!document.is_object()) {
    log.error(name + ": expected an object with \"startingCoins\" and \"prices\"");
    return config;
  }
  if (document.contains("startingCoins"))
    coinAmount(document["startingCoins"], name + ": /startingCoins", log, config.startingCoins);
  else
    log.error(name + ": /startingCoins: missing");
  if (!document.contains("prices") || !document["prices"].is_object()) {
    log.error(name + ": /prices: expected an object of part names and prices");
    return config;
  }
  for (const auto& [part, value] : document["prices"].items()) {
    const std::string where = name + ": /prices/" + part;
    // Names must exist in the part catalogue, so a misspelt one is reported and gets no price.
    if (!findPart(part)) {
      log.error(where + ": not a part of the garage");
      continue;
    }
    int price = 0;
    if (coinAmount(value, where, log, price)) config.prices[part] = price;
  }
  return config;
}

}  // namespace menu
