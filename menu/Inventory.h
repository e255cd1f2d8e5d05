#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Store.h"
#include "menu/GarageConfig.h"

namespace menu {

/// How an acquisition ended.
enum class Acquisition { Acquired, NotEnoughCoins, AlreadyOwned, NotForSale };

/// Buys `part` for its price: takes the coins, grants the part and selects it. Any other outcome
/// leaves the balance and the inventory as they were.
Acquisition acquirePart(engine::Store& store, const GarageConfig& config, std::string_view part);

/// The shop's message for an acquisition that did not happen.
std::string acquisitionFailure(Acquisition result, const engine::Store& store, const GarageConfig& config,
                               std::string_view part);

/// Selects an owned part. A frame, battery or motor set replaces the selected one of its kind,
/// which is returned so the caller can report it deselected; nothing happens for a part not owned.
std::vector<std::string> selectPart(engine::Store& store, std::string_view part);

}  // namespace menu
