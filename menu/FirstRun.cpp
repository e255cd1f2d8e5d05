#include "menu/FirstRun.h"

#include "foundation/StoreKeys.h"

namespace menu {

int firstRunInputSource(const engine::InputDevicePresence& devices) {
  enum Source : int { Touch = 0, Gamepad = 1, Keyboard = 3 };
  if (devices.touchScreen) return Touch;
  return devices.controller ? Gamepad : Keyboard;
}

void writeFirstRunValues(engine::Store& store, const engine::InputDevicePresence& devices, int startingCoins,
                         int processorCount) {
  const engine::Store::Batch oneCommit(store);
  // "ifFirstTime" is among the first-run values, so only a save that never started lacks it.
  if (!store.hasKey(foundation::kIfFirstTime)) store.addCoins(startingCoins);
  // A desktop player without a touch screen would otherwise start on sticks nobody can touch.
  if (!store.hasKey(foundation::kIsGameInputPref))
    store.setInt(foundation::kIsGameInputPref, firstRunInputSource(devices));
  foundation::writeFirstRunValues(store, processorCount);
}

}  // namespace menu
