/*
 * Checks which weapon slot is shown after a direct selection, a number key or the start of the
 * scene. The fixture builds four slots under one selector, along with the fire button, aiming
 * marks and camera that a selection switches. Unlock flags go through a store in a temporary
 * directory and keys through an input state, both provided to the scene before a selector
 * component is added.
 */
#include "combat/PlayerWeapons.h"
#include "engine/input/InputState.h"
#include "engine/store/Store.h"
#include "foundation/StoreKeys.h"
#include "tests/combat/CombatFixture.h"
#include "tests/engine/store/TempDir.h"

namespace combat_test {
namespace {

class SelectorTest : public CombatTest {
protected:
  SelectorTest() {
    store = engine::Store::open(dir / engine::Store::kFileName, log);
    scene.provide(store.get());
    scene.provide(&input);
    selector = &scene.createObject("Weapons");
    // Creation order gives the slot numbers, from Gun as 0 to Empty as 3.
    for (const char* slot : {"Gun", "Rocket", "Bomb", "Empty"}) scene.createObject(slot, selector);
    for (const char* name : {"ButtonFire", "AimGun", "AimRocket", "CamExternal"}) scene.createObject(name);
  }
  // Which of the slots, the fire button and the two aiming marks are on.
  std::string shown() const {
    // Slots come first, then a space and the other three: "1000 110" means the first slot, the
    // fire button and the gun mark are on.
    std::string out;
    for (engine::GameObject* slot : selector->children()) out += slot->activeSelf() ? '1' : '0';
    out += ' ';
    for (const char* name : {"ButtonFire", "AimGun", "AimRocket"})
      out += scene.findAllNamed(name)[0]->activeSelf() ? '1' : '0';
    return out;
  }
  combat::PlayerWeapons& withPlayerWeapons() {
    auto& w = selector->addComponent<combat::PlayerWeapons>();
    w.ButtonFire = scene.findAllNamed("ButtonFire")[0]->handle();
    w.aim_Mashine = scene.findAllNamed("AimGun")[0]->handle();
    w.aim_Rocket = scene.findAllNamed("AimRocket")[0]->handle();
    w.Cam_External = scene.findAllNamed("CamExternal")[0]->handle();
    return w;
  }
  void press(const char* key) {
    // One frame down and one frame up, so that the next press counts as a new one. The input is
    // updated before the step that reads it and closed after.
    for (bool held : {true, false}) {
      input.setKey(key, held);
      input.update(kStep);
      steps(1);
      input.endFrame();
    }
  }

  // Declared before the store, so it is destroyed after it and the directory outlives the open
  // store.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Store> store;
  engine::InputState input;
  engine::GameObject* selector = nullptr;
};

// The slots a selection leaves on (slots 0-3, then fire button, gun mark, rocket mark).
TEST_F(SelectorTest, ASlotIsSelectedOnlyWithItsWeaponUnlocked) {
  // Slot 0 needs the marker flag and slot 1 the pitard flag, while slot 2 needs neither. A locked
  // slot, slot 3 and the out-of-range 7 all leave everything off.
  struct Case {
    int slot, marker, pitard;
    const char* shown;
  } cases[] = {
      {0, 1, 0, "1000 110"}, {0, 0, 1, "0000 000"}, {1, 0, 1, "0100 101"}, {1, 1, 0, "0000 000"},
      {2, 0, 0, "0010 000"}, {3, 1, 1, "0000 000"}, {7, 1, 1, "0000 000"},
  };
  // One component serves all cases, so each row also shows that the previous selection was
  // switched off.
  combat::PlayerWeapons& weapons = withPlayerWeapons();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    store->setInt(foundation::kWeaponMarker, c.marker);
    store->setInt(foundation::kWeaponPitard, c.pitard);
    weapons.SelectWeapon(c.slot);
    EXPECT_EQ(shown(), c.shown);
  }
}

TEST_F(SelectorTest, TheNumberKeysSelectInOrderAndHideTheExternalCamera) {
  store->setInt(foundation::kWeaponMarker, 1);
  store->setInt(foundation::kWeaponPitard, 1);
  store->setInt(foundation::kCmaView, 1);
  withPlayerWeapons();
  steps(1);
  EXPECT_EQ(shown(), "0100 101");  // the stored slot at start
  struct Step {
    const char* key;
    const char* shown;
  } order[] = {{"1", "1000 110"}, {"3", "0010 000"}, {"2", "0100 101"}, {"4", "0000 000"}};
  // Keys count from 1 and slots from 0, so "3" shows slot 2.
  for (const Step& s : order) {
    press(s.key);
    EXPECT_EQ(shown(), s.shown) << s.key;
  }
  EXPECT_FALSE(scene.findAllNamed("CamExternal")[0]->activeSelf());
}

TEST_F(SelectorTest, ThePlainSelectorStartsOnTheFirstSlotAndSwitchesOnKeyDown) {
  selector->addComponent<combat::PlayerWeapons1>();
  steps(1);
  // Only the slots are compared, since this selector is given no fire button or aiming marks.
  EXPECT_EQ(shown().substr(0, 4), "1000");
  press("2");
  EXPECT_EQ(shown().substr(0, 4), "0100");
  press("1");
  EXPECT_EQ(shown().substr(0, 4), "1000");
}

}  // namespace
}  // namespace combat_test
