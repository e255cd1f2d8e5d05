/*
 * Gathers particles and trails into one triangle list in memory, then streams it to the GPU for a
 * single draw call. The order is clear, add, draw; drawing keeps the vertices, so skipping the
 * clear would show the earlier ones again. Both kinds share a vertex layout but use it
 * differently: a particle's four vertices sit at its centre and the sprite vertex shader spreads
 * them by corner and size, while a trail's already lie on the ribbon's edges, with both at zero.
 * Construction, drawing and destruction call OpenGL and need its context current.
 */
#include "engine/render/SpriteBatch.h"

#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlResources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

SpriteBatch::SpriteBatch() {
  glGenVertexArrays(1, &m_array);
  glGenBuffers(1, &m_buffer);
  glBindVertexArray(m_array);
  glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  // Locations 0 to 3 must be the ones the sprite program gives aPosition, aCorner, aColor and
  // aSize. The vertex array remembers this layout and its buffer.
  floatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  floatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, corner));
  floatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
  floatAttribute(3, 1, sizeof(Vertex), offsetof(Vertex, size));
  glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
  glDeleteBuffers(1, &m_buffer);
  glDeleteVertexArrays(1, &m_array);
}

// Corners must be given in order around the outline, since the triangles abc and acd share the
// diagonal from a to c. quadCount relies on the six vertices added here.
void SpriteBatch::quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

void SpriteBatch::addParticles(const ParticleSystem& system) {
  const bool local = system.simulationSpace == ParticleSpace::Local;
  const glm::quat rotation = system.transform().rotation();
  const glm::vec3 origin = system.transform().position();
  for (const Particle& p : system.particles()) {
    // Share of life used up. Halfway, an alpha of 0.8 with endAlpha 0 is 0.4, and an endSizeFactor
    // of 3 has doubled the size.
    const float t = p.age / p.lifetime;
    // Local particles follow the system's rotation and position but not its scale.
    const glm::vec3 at = local ? origin + rotation * p.position : p.position;
    const glm::vec4 color(glm::vec3(p.color), p.color.a + (system.endAlpha - p.color.a) * t);
    const float size = p.size * (1.0f + (system.endSizeFactor - 1.0f) * t);
    quad({at, {-1, -1}, color, size}, {at, {1, -1}, color, size}, {at, {1, 1}, color, size},
         {at, {-1, 1}, color, size});
  }
}

void SpriteBatch::addTrail(const TrailRenderer& trail, const Camera& camera, double now) {
  if (trail.time <= 0.0f || trail.points().empty()) return;
  // The recorded points, then the object itself as the ribbon's head.
  std::vector<TrailPoint> points(trail.points().begin(), trail.points().end());
  // The head has age 0, so it gets full width and alpha. Once emitting stops, the ribbon ends at
  // the last recorded point and no longer follows the object.
  if (trail.emitting) points.push_back({trail.transform().position(), now});
  const glm::vec3 eye = camera.transform().position();
  // The direction at a point runs from its previous to its next neighbour, with the point itself
  // standing in at either end. Its cross product with the line to the eye gives a side vector that
  // turns the ribbon to the camera. If the two are parallel the side is zero, which avoids a
  // division by zero and pinches the ribbon there. With time 2, a point 0.5 s old keeps 75% of
  // width and alpha.
  const auto edge = [&](std::size_t i, glm::vec3& left, glm::vec3& right, glm::vec4& color) {
    const glm::vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    glm::vec3 side = glm::cross(along, eye - points[i].position);
    const float length = glm::length(side);
    side = length > 1e-6f ? side / length : glm::vec3(0.0f);
    const float life = glm::clamp(1.0f - float(now - points[i].time) / trail.time, 0.0f, 1.0f);
    left = points[i].position - side * (trail.width * 0.5f * life);
    right = points[i].position + side * (trail.width * 0.5f * life);
    color = glm::vec4(glm::vec3(trail.color), trail.color.a * life);
  };
  // A single point makes no quad. Neighbouring quads compute their shared edge from the same
  // point, so they meet without a gap.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    glm::vec3 l0, r0, l1, r1;
    glm::vec4 c0, c1;
    edge(i, l0, r0, c0);
    edge(i + 1, l1, r1, c1);
    quad({l0, {0, 0}, c0, 0}, {r0, {0, 0}, c0, 0}, {r1, {0, 0}, c1, 0}, {l1, {0, 0}, c1, 0});
  }
}

void SpriteBatch::draw() {
  if (m_vertices.empty()) return;
  glBindVertexArray(m_array);
  // Needed although the vertex array is bound: it doesn't restore the GL_ARRAY_BUFFER binding that
  // glBufferData writes to.
  glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(Vertex)), m_vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
  glBindVertexArray(0);
}

}  // namespace engine
