#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A localised 3D label: when its scene starts, puts the text of language `Lang_selector` ("en",
/// "fr" or "ru") into its object's UiText3D; any other code leaves the text as it is.
class Script_Lang_selector : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Script_Lang_selector>& c);
  std::string Lang_selector = "en";
  std::string Lang_EN, Lang_FR, Lang_RU;

protected:
  void onStart() override;
};

}  // namespace menu
