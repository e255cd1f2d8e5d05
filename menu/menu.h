#pragma once

#include <string>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/GuiPanel.h"

namespace menu {

/// A minimal text menu drawn in immediate mode: "Play" loads scene 1, "Help" opens a help window
/// whose "Back" button (or Escape) closes it again, "Exit game" quits.
class menu : public engine::GuiBehaviour {
public:
  static void describe(engine::ClassBuilder<menu>& c);

  std::string helpText = "Fly through the gates before the time runs out.";
  bool pViewHelp = false;  ///< the help window is open

  void onGui(engine::GuiPanel& gui) override;

protected:
  void onFrame() override;
};

}  // namespace menu
