/*
 * Sells and selects parts against the store. acquirePart finishes its checks before it changes
 * anything, then hands the granted part to selectPart, which unselects the others in a slot that
 * holds a single part. acquisitionFailure only puts the outcome into words.
 */
#include "menu/Inventory.h"

#include "menu/PartCatalogue.h"

namespace menu {

Acquisition acquirePart(engine::Store& store, const GarageConfig& config, std::string_view part) {
  const int price = config.price(part);
  // A price alone is not enough: the catalogue must know the part too, since selectPart ignores
  // unlisted names.
  if (price < 0 || !findPart(part)) return Acquisition::NotForSale;
  if (store.ownsPart(part)) return Acquisition::AlreadyOwned;
  // Exactly enough is accepted: 300 coins buy a part priced at 300, 299 do not.
  if (store.coins() < price) return Acquisition::NotEnoughCoins;
  store.addCoins(-price);
  // Granted before selectPart, which does nothing for a part not owned.
  store.grantPart(part);
  selectPart(store, part);
  return Acquisition::Acquired;
}

std::string acquisitionFailure(Acquisition result, const engine::Store& store, const GarageConfig& config,
                               std::string_view part) {
  const std::string name(part);
  switch (result) {
    case Acquisition::NotEnoughCoins:
      return "Not enough coins! " + name + " costs " + std::to_string(config.price(part)) + " coins, you have " +
             std::to_string(store.coins()) + ". Win races to earn more.";
    case Acquisition::AlreadyOwned: return name + " is already in your inventory.";
    case Acquisition::NotForSale: return name + " is not for sale.";
    case Acquisition::Acquired: break;
  }
  return {};
}

std::vector<std::string> selectPart(engine::Store& store, std::string_view part) {
  std::vector<std::string> replaced;
  const PartEntry* entry = findPart(part);
  if (!entry || !store.ownsPart(part)) return replaced;
  // In other slots nothing is unselected and the returned list stays empty.
  if (replacesItsKind(entry->slot))
    for (const PartEntry& other : partCatalogue())
      if (other.slot == entry->slot && other.id != part && store.isPartSelected(other.id)) {
        store.setPartSelected(other.id, false);
        replaced.emplace_back(other.id);
      }
  store.setPartSelected(part, true);
  return replaced;
}

}  // namespace menu
