#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/store/Store.h"
#include "menu/GarageConfig.h"

namespace menu {

/// The inventory on the object "IAPManager": holds the coin balance and the owned parts (in the
/// store), sells parts at the prices of content/garage.json, and turns what happens into messages
/// to the main menu "0MENU_SCRIPT_ROOT" (absent in race scenes, where only the balance matters).
class InventoryListener : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<InventoryListener>& c);

  engine::ObjectHandle objShopMessage;  ///< the shop's message text (a UiText)
  engine::ObjectHandle objShopWindow;   ///< the shop's message window (a UiWindow)
  std::string pLastMessage;             ///< the text shown last in the message window

  /// Grants `part` free of charge and selects it (the starter parts).
  void PurchaseDefaultProduct(std::string part);
  /// Buys `part` with coins; reports success or the reason it failed.
  void BuyPart(std::string part);
  /// Selects an owned part (another of its kind is replaced).
  void SelectPart(std::string part);
  /// Deselects an owned add-on or the gimbal.
  void DeselectPart(std::string part);

  void HandleSuccessfulPurchase(std::string part);
  void HandleFailedPurchase(std::string reason);
  void HandleSelectedItem(std::string part);
  void HandleDeselectedItem(std::string part);
  /// Counts an acquisition of `kind` and pays its rewards.
  void EventAchive(std::string kind);
  /// Shows `text` in the shop's message window.
  void ShowMessage(std::string text);
  /// Adds `coins` (negative: takes them) to the balance and tells the drone the new balance.
  void ChangeScore(int coins);

  /// The shop's prices and first balance (read from content/garage.json when the scene starts).
  const GarageConfig& config() const { return m_config; }
  void setConfig(GarageConfig config) { m_config = std::move(config); }

protected:
  void onAwake() override;

private:
  engine::Store* store() const;
  void toMenu(std::string_view operation, const engine::MessageArg& arg = {});
  void focusMenuButton(std::string_view buttonName);

  GarageConfig m_config;
};

}  // namespace menu
