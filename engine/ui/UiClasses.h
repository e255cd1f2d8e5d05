#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace engine {

/// Registers every interface behaviour with its settings and operations: UiRect, UiText,
/// UiImage, UiButton, UiSlider, UiToggle, UiWindow, UiNavigator, UiScreenTexture, UiScreenText,
/// UiText3D.
void registerUiClasses(BehaviourRegistry& registry);

}  // namespace engine
