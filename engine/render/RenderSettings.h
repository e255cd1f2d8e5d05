#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderList.h"

namespace engine {

template <class T>
class ClassBuilder;

/// How fog thickens with the distance d from the camera.
enum class FogMode {
  Linear,              ///< none before fogStartDistance, full at fogEndDistance
  Exponential,         ///< 1 − e^(−density · d)
  ExponentialSquared,  ///< 1 − e^(−(density · d)²)
};

/// The look of a scene: ambient light, sky gradient and fog. The first enabled one in the scene
/// counts; a scene without one is drawn with the defaults below. Colours are [r, g, b, a] in 0..1.
class RenderSettings : public Behaviour, public RenderListed {
public:
  glm::vec4 ambientLight{0.42f, 0.45f, 0.52f, 1.0f};
  /// Sky colour straight up, at the horizon, and below the horizon.
  glm::vec4 skyTopColor{0.28f, 0.50f, 0.82f, 1.0f};
  glm::vec4 skyHorizonColor{0.78f, 0.86f, 0.92f, 1.0f};
  glm::vec4 skyGroundColor{0.52f, 0.55f, 0.52f, 1.0f};
  bool fog = true;
  /// Takes the sky's horizon colour when fogMatchesSky is set.
  glm::vec4 fogColor{0.78f, 0.86f, 0.92f, 1.0f};
  bool fogMatchesSky = true;
  FogMode fogMode = FogMode::Linear;
  /// Linear fog range in metres from the camera.
  float fogStartDistance = 40.0f;
  float fogEndDistance = 350.0f;
  /// Exponential fog density per metre.
  float fogDensity = 0.01f;

  static void describe(ClassBuilder<RenderSettings>& builder);

  /// The settings in force in `scene`, or nullptr when it has none.
  static RenderSettings* current(Scene& scene);
  /// The settings in force, made on an object named "RenderSettings" when the scene has none, so
  /// game code can switch fog on or off in any scene.
  static RenderSettings& of(Scene& scene);
  /// The colour fog blends into: fogColor, or the horizon colour when fogMatchesSky.
  glm::vec4 effectiveFogColor() const { return fogMatchesSky ? skyHorizonColor : fogColor; }
  /// Fog amount 0..1 at `distance` metres (0 when fog is off).
  float fogFactor(float distance) const;

protected:
  void onAwake() override;
  void onDestroy() override;
};

}  // namespace engine
