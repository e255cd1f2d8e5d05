/*
 * Fills the given registry with one entry per interface behaviour, pairing each C++ type with a
 * string key. The abstract base UiGraphic has no entry of its own.
 */
#include "engine/ui/UiClasses.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScreenText.h"
#include "engine/ui/UiScreenTexture.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiText3D.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiWindow.h"

namespace engine {

void registerUiClasses(BehaviourRegistry& registry) {
  // The key is a separate literal, so renaming a class leaves its key unchanged until the string
  // is edited too.
  registry.add<UiRect>("UiRect");
  registry.add<UiText>("UiText");
  registry.add<UiImage>("UiImage");
  registry.add<UiButton>("UiButton");
  registry.add<UiSlider>("UiSlider");
  registry.add<UiToggle>("UiToggle");
  registry.add<UiWindow>("UiWindow");
  registry.add<UiNavigator>("UiNavigator");
  registry.add<UiScreenTexture>("UiScreenTexture");
  registry.add<UiScreenText>("UiScreenText");
  registry.add<UiText3D>("UiText3D");
}

}  // namespace engine
