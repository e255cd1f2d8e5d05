#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderList.h"

namespace engine {

template <class T>
class ClassBuilder;

/// What a camera draws behind the scene.
enum class CameraClear {
  Sky,         ///< the scene's sky gradient
  SolidColor,  ///< backgroundColor
  DepthOnly,   ///< keeps the picture of the cameras drawn before (an overlay camera)
};

/// A ray from a camera into the scene, in world space (direction of unit length).
struct ViewRay {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

/// A view into the scene from its object's pose, looking along the object's forward (+Z) with
/// +Y up. Cameras are plain scene objects and may be parented to rigs. Screen points are in
/// pixels with (0, 0) at the top-left corner and y growing downwards (as the window and UI use).
class Camera : public Behaviour, public RenderListed {
public:
  /// Vertical field of view in degrees (clamped to 1..179 when used).
  float fieldOfView = 60.0f;
  /// Near and far clipping distances in metres.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClear clearFlags = CameraClear::Sky;
  /// Clear colour for CameraClear::SolidColor, [r, g, b, a] in 0..1.
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  /// Drawing order among cameras with the same target: lower first, higher on top.
  int depth = 0;
  /// Name of the render texture this camera draws into; empty: the screen. A MeshRenderer or
  /// ScreenOverlay with the same texture name shows the picture.
  std::string targetTexture;
  /// Size of the target texture in pixels.
  glm::vec2 targetSize{512.0f, 512.0f};
  /// Part of the screen drawn into, normalised x, y (from the bottom-left), width, height.
  glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};

  static void describe(ClassBuilder<Camera>& builder);

  /// The enabled camera of an active object tagged "MainCamera" (the first made), else the first
  /// enabled camera made; nullptr when the scene has none.
  static Camera* main(Scene& scene);
  /// Every enabled camera of an active object, in drawing order: texture cameras before screen
  /// cameras, then by depth, then in the order made.
  static std::vector<Camera*> allEnabled(Scene& scene);

  /// World-to-view matrix in OpenGL's right-handed view space (looking down −Z): the engine's
  /// left-handed frame with Z flipped.
  glm::mat4 viewMatrix() const;
  /// Perspective projection for a width / height `aspect`, OpenGL clip space (depth −1..1); the
  /// far plane is moved to farClipPlane × farScale (lower quality levels draw less far).
  glm::mat4 projectionMatrix(float aspect, float farScale = 1.0f) const;
  /// Aspect of the picture this camera draws on a screen of `screenSize` pixels (its target
  /// texture's when it has one).
  float aspect(glm::vec2 screenSize) const;

  /// The ray from the camera through a screen point (pixels, top-left origin).
  ViewRay screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;
  /// A world point on the screen: x, y in pixels (top-left origin) and z its distance in front
  /// of the camera in metres (negative behind it).
  glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;

protected:
  void onAwake() override;
  void onDestroy() override;
};

}  // namespace engine
