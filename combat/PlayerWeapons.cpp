#include "combat/PlayerWeapons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/store/Store.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"

namespace combat {

namespace {

// No slot may be active to answer, so the message is sent as optional.
void fire(engine::GameObject& selector) {
  foundation::send(selector, "Fire", {}, foundation::Scope::Broadcast, foundation::Receiver::Optional);
}

}  // namespace

using W = PlayerWeapons;

void PlayerWeapons::describe(engine::ClassBuilder<PlayerWeapons>& c) {
  c.field("ButtonFire", &W::ButtonFire).field("aim_Mashine", &W::aim_Mashine).field("aim_Rocket", &W::aim_Rocket);
  c.field("Cam_External", &W::Cam_External).field("Weapon_Marker", &W::Weapon_Marker);
  c.field("Weapon_Pitard", &W::Weapon_Pitard);
  c.op("SelectWeapon", &W::SelectWeapon).op("SetButtonFire", &W::SetButtonFire);
}

void PlayerWeapons::onStart() {
  const engine::Store* store = scene().service<engine::Store>();
  // Without a store slot 0 is asked for, but Weapon_Marker then becomes 0 and the slot stays off.
  SelectWeapon(store ? store->getInt(foundation::kCmaView) : 0);
}

void PlayerWeapons::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!input) return;
  if (input->keyDown("space")) fire(gameObject());
  static constexpr const char* kSlotKeys[] = {"1", "2", "3", "4"};
  for (int slot = 0; slot < 4; ++slot) {
    if (!input->keyUp(kSlotKeys[slot])) continue;
    SelectWeapon(slot);  // key 4 selects slot 3, which holds no weapon: every slot goes off
    foundation::sendTo(scene(), "GUI_But_Weapon_Change", "WeaponImgSelect", slot, foundation::Scope::Object,
                       foundation::Receiver::Optional);
    if (engine::GameObject* camera = Cam_External.get()) camera->setActive(false);
  }
}

void PlayerWeapons::SelectWeapon(int slot) {
  const engine::Store* store = scene().service<engine::Store>();
  Weapon_Marker = store ? store->getInt(foundation::kWeaponMarker) : 0;
  Weapon_Pitard = store ? store->getInt(foundation::kWeaponPitard) : 0;
  const std::vector<engine::GameObject*> slots = gameObject().children();
  for (int i = 0; i < int(slots.size()); ++i)
    if (i != slot) slots[std::size_t(i)]->setActive(false);
  m_slot = slot;
  const bool gun = slot == 0 && Weapon_Marker != 0;
  const bool rocket = slot == 1 && Weapon_Pitard != 0;
  const bool usable = gun || rocket || slot == 2;
  if (slot >= 0 && slot < int(slots.size())) slots[std::size_t(slot)]->setActive(usable);
  show(ButtonFire, firing());
  show(aim_Mashine, gun);
  show(aim_Rocket, rocket);
}

bool PlayerWeapons::firing() const {
  return (m_slot == 0 && Weapon_Marker != 0) || (m_slot == 1 && Weapon_Pitard != 0);
}

void PlayerWeapons::SetButtonFire(engine::ObjectHandle button) {
  ButtonFire = button;
  show(ButtonFire, firing());
}

void PlayerWeapons::show(engine::ObjectHandle& object, bool on) {
  if (engine::GameObject* o = object.get()) o->setActive(on);
}

void PlayerWeapons1::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!input) return;
  // Sent in every frame the button reads true; a gun's Fire spaces its bullets by time.
  if (input->button("Fire1")) fire(gameObject());
  if (input->keyDown("1")) SelectWeapon(0);
  if (input->keyDown("2")) SelectWeapon(1);
}

// No store flag is consulted; an index without a child just switches every slot off.
void PlayerWeapons1::SelectWeapon(int slot) {
  const std::vector<engine::GameObject*> slots = gameObject().children();
  for (int i = 0; i < int(slots.size()); ++i) slots[std::size_t(i)]->setActive(i == slot);
}

}  // namespace combat
