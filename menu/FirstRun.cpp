#include "menu/FirstRun.h"

#include "foundation/StoreKeys.h"

namespace menu {

int firstRunInputSource(const engine::InputDevicePresence& devices) {
  enum Source : int { Touch = 0, Gamepad = 1, Keyboard = 3 };
  if (devices.touchScreen) return Touch;
  return devices.controller ? Gamepad : Keyboard;
}

void writeFirstRunValues(engine::Store& store, const engine::InputDevicePresence& devices, int processorCount) {
  // A desktop player without a touch screen would otherwise start on sticks nobody can touch.
  if (!store.hasKey(foundation::kIsGameInputPref))
    store.setInt(foundation::kIsGameInputPref, firstRunInputSource(devices));
  foundation::writeFirstRunValues(store, processorCount);
}

}  // namespace menu
