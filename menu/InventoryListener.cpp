#include "menu/InventoryListener.h"

#include "engine/app/Game.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiWindow.h"
#include "foundation/SceneMessages.h"
#include "menu/AcquisitionRewards.h"
#include "menu/Inventory.h"
#include "menu/PartCatalogue.h"

namespace menu {

using foundation::Receiver;
using foundation::Scope;

namespace {
constexpr std::string_view kMenuRoot = "0MENU_SCRIPT_ROOT";
constexpr std::string_view kCollectorAchievement = "parts_collector";
}  // namespace

void InventoryListener::describe(engine::ClassBuilder<InventoryListener>& c) {
  using L = InventoryListener;
  c.field("objShopMessage", &L::objShopMessage).field("objShopWindow", &L::objShopWindow);
  c.field("pLastMessage", &L::pLastMessage);
  c.op("PurchaseDefaultProduct", &L::PurchaseDefaultProduct).op("BuyPart", &L::BuyPart);
  c.op("SelectPart", &L::SelectPart).op("DeselectPart", &L::DeselectPart);
  c.op("HandleSuccessfulPurchase", &L::HandleSuccessfulPurchase).op("HandleFailedPurchase", &L::HandleFailedPurchase);
  c.op("HandleSelectedItem", &L::HandleSelectedItem).op("HandleDeselectedItem", &L::HandleDeselectedItem);
  c.op("EventAchive", &L::EventAchive).op("ShowMessage", &L::ShowMessage).op("ChangeScore", &L::ChangeScore);
}

// Without the Game service the price list stays empty unless setConfig fills it, and BuyPart then
// ends as not for sale.
void InventoryListener::onAwake() {
  if (engine::Game* game = scene().service<engine::Game>())
    m_config = readGarageConfig(game->files().readJson("garage.json"), "garage.json", scene().log());
}

engine::Store* InventoryListener::store() const { return scene().service<engine::Store>(); }

void InventoryListener::toMenu(std::string_view operation, const engine::MessageArg& arg) {
  foundation::sendTo(scene(), kMenuRoot, engine::OperationName(operation), arg, Scope::Broadcast, Receiver::Required);
}

// When the button is not found no message goes out, so the focus stays where it was.
void InventoryListener::focusMenuButton(std::string_view buttonName) {
  if (engine::GameObject* button = scene().find(buttonName)) toMenu("ViewFirstFocus", engine::ObjectHandle(button));
}

// Skips price and balance. The grant comes before selectPart, which ignores a part not owned, and
// the rest follows the purchase path, so a starter part counts towards rewards as well.
void InventoryListener::PurchaseDefaultProduct(std::string part) {
  engine::Store* s = store();
  if (!s || !findPart(part)) return;
  s->grantPart(part);
  selectPart(*s, part);
  HandleSuccessfulPurchase(part);
  HandleSelectedItem(part);
}

void InventoryListener::BuyPart(std::string part) {
  engine::Store* s = store();
  if (!s) return;
  const Acquisition result = acquirePart(*s, m_config, part);
  // A failed purchase takes no coins, so the balance quoted in the message is the one the player
  // had when buying.
  if (result != Acquisition::Acquired) return HandleFailedPurchase(acquisitionFailure(result, *s, m_config, part));
  HandleSuccessfulPurchase(part);
  HandleSelectedItem(part);
}

// The list of replaced parts that selectPart returns is not used; the menu is told only of the new
// part.
void InventoryListener::SelectPart(std::string part) {
  engine::Store* s = store();
  if (!s || !s->ownsPart(part)) return;
  selectPart(*s, part);
  HandleSelectedItem(part);
}

// A part that is not selected ends the call early, so repeating it sends no second message or
// sound.
void InventoryListener::DeselectPart(std::string part) {
  engine::Store* s = store();
  const PartEntry* entry = findPart(part);
  // A frame, battery or motor set is only ever replaced, never taken off.
  if (!s || !entry || replacesItsKind(entry->slot) || !s->isPartSelected(part)) return;
  s->setPartSelected(part, false);
  HandleDeselectedItem(part);
}

void InventoryListener::HandleSuccessfulPurchase(std::string part) {
  if (const PartEntry* entry = findPart(part)) {
    if (!entry->kind.empty()) EventAchive(std::string(entry->kind));
    ShowMessage(std::string(entry->acquiredText));
  }
  toMenu("SoundPlay", std::string_view("Coin"));
}

void InventoryListener::HandleFailedPurchase(std::string reason) {
  ShowMessage(std::move(reason));
  toMenu("SoundPlay", std::string_view("Error"));
}

void InventoryListener::HandleSelectedItem(std::string part) {
  toMenu("Buy_parts_shop", std::string_view(part));
  toMenu("SoundPlay", std::string_view("BtnDown"));
  focusMenuButton("Button - Close");
}

void InventoryListener::HandleDeselectedItem(std::string part) {
  toMenu("Deselect_parts_shop", std::string_view(part));
  toMenu("SoundPlay", std::string_view("BtnDeselect"));
  focusMenuButton("Button - Close");
}

void InventoryListener::EventAchive(std::string kind) {
  engine::Store* s = store();
  if (!s) return;
  const AcquisitionReward reward = countAcquisition(*s, kind);
  for (const std::string& role : reward.revealed) toMenu("AddRevealingAchievement", std::string_view(role));
  if (reward.collectorStep) {
    // The order matters: AddIncrement makes the menu's service component remember the achievement,
    // and AddIncrementCount then adds one step to it.
    toMenu("AddIncrement", kCollectorAchievement);
    toMenu("AddIncrementCount", 1);
  }
  if (reward.coins != 0) s->addCoins(reward.coins);
}

void InventoryListener::ShowMessage(std::string text) {
  // Copied first, because the label may take `text` over by move below. The message is remembered
  // even when neither handle leads to an object.
  pLastMessage = text;
  if (engine::GameObject* message = objShopMessage.get())
    if (auto* label = message->getComponent<engine::UiText>()) label->setText(std::move(text));
  if (engine::GameObject* window = objShopWindow.get())
    if (auto* shown = window->getComponent<engine::UiWindow>()) shown->play("MainWindowToBottom");
  focusMenuButton("Button OK");
}

// The drone gets the balance that addCoins returns, not the change: with 100 coins, a call with
// -30 sends 70.
void InventoryListener::ChangeScore(int coins) {
  engine::Store* s = store();
  if (!s) return;
  const int balance = s->addCoins(coins);
  foundation::sendTo(scene(), "Drone", "GetScore", balance, Scope::Broadcast, Receiver::Required);
}

}  // namespace menu
