#pragma once

#include "engine/core/Device.h"
#include "engine/input/InputDevicePresence.h"
#include "engine/store/Store.h"

namespace menu {

/// The input source a first start chooses: the touch sticks on a touch screen, else the gamepad
/// when one is connected, else the keyboard (the "isGameInput_Pref" values 0, 1 and 3).
int firstRunInputSource(const engine::InputDevicePresence& devices);

/// Writes every first-run value whose key `store` does not hold yet, the input source chosen for
/// `devices` first, and gives a fresh save (one that never ran) its `startingCoins`. Keys that hold
/// a value keep it, so calling this at every start changes nothing for an existing save.
void writeFirstRunValues(engine::Store& store, const engine::InputDevicePresence& devices, int startingCoins,
                         int processorCount = engine::processorCount());

}  // namespace menu
