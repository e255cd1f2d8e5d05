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
#include "engine/ui/UiThumbstick.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiWindow.h"

namespace engine {

void registerUiClasses(BehaviourRegistry& registry) {
  registry.addEach<UiRect, UiText, UiImage, UiButton, UiSlider, UiToggle, UiWindow, UiNavigator, UiScreenTexture,
                   UiScreenText, UiText3D, UiThumbstick>();
}

}  // namespace engine
