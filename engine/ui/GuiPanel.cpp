#include "engine/ui/GuiPanel.h"

#include "engine/ui/UiHierarchy.h"

namespace engine {

void runGui(Scene& scene, GuiPanel& gui) {
  for (GuiBehaviour* b : activeInDrawOrder<GuiBehaviour>(scene))
    // An earlier panel may have deactivated this one in the same pass.
    if (b->isActiveAndEnabled()) b->onGui(gui);
}

}  // namespace engine
