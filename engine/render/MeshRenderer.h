#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderList.h"
#include "engine/core/Mesh.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Draws its object's MeshFilter mesh, flat-shaded, lit by the sun and the ambient light and
/// fogged. Switching the behaviour off hides it.
class MeshRenderer : public Behaviour, public RenderListed {
public:
  /// Material colour [r, g, b, a] in 0..1; multiplies the vertex colours. Alpha below 1 draws
  /// the mesh see-through. May be changed at any time.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  /// Name of a render texture (a camera's targetTexture) or an image file in the content
  /// folder ("textures/sign.png") mapped over the mesh; empty: none. Texture coordinates are
  /// the local x and y of the mesh across its bounds, so a plane or box face shows it whole.
  std::string texture;
  /// Light the mesh gives off, 0..1: 1 ignores light and fog shading (screens, lamps).
  float emission = 0.0f;
  bool castShadows = true;
  bool receiveShadows = true;

  static void describe(ClassBuilder<MeshRenderer>& builder);

  /// The mesh of the object's MeshFilter, or nullptr.
  std::shared_ptr<const Mesh> mesh() const;
  /// Whether the mesh's bounds lie inside the view of an enabled camera this frame (worked out
  /// when asked, headless too; always false while the renderer is off).
  bool isVisible() const;
  /// Bounds of the mesh in world space (an axis-aligned box around the moved local bounds).
  void worldBounds(glm::vec3& min, glm::vec3& max) const;

protected:
  void onAwake() override;
  void onDestroy() override;

private:
  mutable std::weak_ptr<const Mesh> m_boundsOf;
  mutable glm::vec3 m_localMin{0.0f}, m_localMax{0.0f};
};

}  // namespace engine
