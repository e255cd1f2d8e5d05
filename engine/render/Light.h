#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderList.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A directional light (the sun) shining along its object's forward (+Z). The first enabled light
/// of the scene lights it and casts its shadows; further lights are ignored.
class Light : public Behaviour, public RenderListed {
public:
  /// [r, g, b, a] in 0..1.
  glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
  /// Multiplier of color; 0 turns the light off.
  float intensity = 1.0f;
  /// Casts shadows on quality levels that draw them.
  bool shadows = true;

  static void describe(ClassBuilder<Light>& builder);

protected:
  void onAwake() override;
  void onDestroy() override;
};

}  // namespace engine
