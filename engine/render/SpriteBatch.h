#pragma once

#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Camera;
class ParticleSystem;
class TrailRenderer;

/// Vertices of camera-facing particles and trail ribbons, rebuilt for every camera and drawn
/// from one streaming buffer.
class SpriteBatch {
public:
  SpriteBatch();
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  void clear() { m_vertices.clear(); }
  /// Adds the system's live particles, faded and grown by their age.
  void addParticles(const ParticleSystem& system);
  /// Adds the trail's ribbon, facing `camera`, narrowing and fading towards its end; `now` is
  /// the scene's game time in seconds.
  void addTrail(const TrailRenderer& trail, const Camera& camera, double now);
  bool empty() const { return m_vertices.empty(); }
  /// Uploads and draws what was added (the sprite program must be in use).
  void draw();
  std::size_t quadCount() const { return m_vertices.size() / 6; }

private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 corner;
    glm::vec4 color;
    float size;
  };
  void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

  std::vector<Vertex> m_vertices;
  GLuint m_array = 0;
  GLuint m_buffer = 0;
};

}  // namespace engine
