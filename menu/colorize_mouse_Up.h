#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A 3D button held down to open a menu: `ObjMenu` is hidden when the scene starts; a press on
/// the object's collider shows `color` and plays `Audio_Source_01`; held for 30 frames it returns
/// to `Defcolor`, shows `ObjMenu` and plays `Audio_Source_02`. Released or left before that, it
/// only returns to `Defcolor`.
class colorize_mouse_Up : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<colorize_mouse_Up>& c);

  engine::ObjectHandle ObjMenu;
  engine::ObjectHandle Audio_Source_01, Audio_Source_02;
  glm::vec4 color{1.0f, 0.55f, 0.05f, 1.0f};  ///< colour while held
  glm::vec4 Defcolor{1.0f};                   ///< colour at rest
  bool pCounting = false;                     ///< held: frames are being counted
  int pCount = 0;                             ///< frames counted since the press

  /// The press going down on the button (what a click on its collider does).
  void Press();
  /// The press ending, or the pointer leaving, before the menu opened.
  void Release();

protected:
  void onStart() override;
  void onFrame() override;

private:
  void setColour(const glm::vec4& colour);
  void play(const engine::ObjectHandle& source);
};

}  // namespace menu
