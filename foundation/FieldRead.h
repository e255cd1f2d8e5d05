#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace foundation {

/// The registered field `field` of the first behaviour on `object` whose class has one that reads
/// as a number (a flag reads 1 or 0), or `otherwise` when none does. Subsystems read the few
/// fields of each other that the game shares (the drone's `pSpeedReal`, `pDead`) this way, by
/// name, without each other's headers.
float numberField(const engine::GameObject& object, std::string_view field, float otherwise);

}  // namespace foundation
