#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderList.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A flat image or colour over the whole screen or a rectangle of it, drawn after the scene and
/// before the interface: flashes, interference, HUD frames.
class ScreenOverlay : public Behaviour, public RenderListed {
public:
  /// [r, g, b, a] in 0..1; tints the texture, or is the whole picture without one.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  /// Image file in the content folder ("textures/noise.png") or render texture name; empty: none.
  std::string texture;
  /// Drawn only while shown (and the behaviour enabled).
  bool shown = true;
  /// x, y, width, height in pixels, measured from the centre of the screen with y up, so
  /// (−w/2, −h/2, w, h) covers a w × h screen. Width or height 0: the whole screen.
  glm::vec4 pixelInset{0.0f};
  /// Overlays are drawn in increasing order (higher on top), then in the order made.
  int order = 0;

  static void describe(ClassBuilder<ScreenOverlay>& builder);

  void show() { shown = true; }
  void hide() { shown = false; }
  /// The rectangle covered on a screen of `screenSize` pixels: x, y of the top-left corner
  /// (y down, as the window counts), width, height.
  glm::vec4 screenRect(glm::vec2 screenSize) const;

protected:
  void onAwake() override;
  void onDestroy() override;
};

}  // namespace engine
