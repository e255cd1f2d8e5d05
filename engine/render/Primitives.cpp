/*
 * Builds coloured, indexed triangle meshes from a shape's size, segment count and seed. Round
 * shapes are outlines of (radius, height) points that Builder::revolve turns about the Y axis; the
 * box is made of quads, the plane reuses the height-field grid, and a tree joins its parts through
 * appendMesh. primitiveMesh chooses the builder for a shape. Trees and rocks draw from a local
 * generator started from the seed, so the number and order of draws are part of the result:
 * changing them alters the shape that an existing seed gives.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Random.h"
#include "engine/render/EnumCodecs.h"

namespace engine {

namespace {

// In the engine's left-handed frame, a triangle (a, b, c) that a viewer outside sees
// counter-clockwise has the outward normal cross(c − a, b − a). A face seen from outside along
// −n with `up` has its right along cross(n, up); corners listed bottom-left, bottom-right,
// top-right, top-left are then counter-clockwise.
class Builder {
public:
  explicit Builder(const glm::vec4& color) : m_color(color) {}

  // Positions and colours grow together, so the returned index is valid for both.
  std::uint32_t vertex(const glm::vec3& p, const glm::vec4& color) {
    m_mesh.positions.push_back(p);
    m_mesh.colors.push_back(color);
    return static_cast<std::uint32_t>(m_mesh.positions.size() - 1);
  }
  std::uint32_t vertex(const glm::vec3& p) { return vertex(p, m_color); }

  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = m_mesh.positions;
    // The cross product's length is twice the triangle's area. A cylinder's bottom centre is a
    // whole ring at radius 0, so one triangle of each quad there has two equal corners and is
    // dropped. Its vertices stay, which keeps the ring numbering regular.
    if (glm::length(glm::cross(p[c] - p[a], p[b] - p[a])) < 1e-9f) return;  // a pole's empty corner
    m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c});
  }
  // Both halves share the bl-tr diagonal and keep the winding of the corners as listed.
  void quad(std::uint32_t bl, std::uint32_t br, std::uint32_t tr, std::uint32_t tl) {
    triangle(bl, br, tr);
    triangle(bl, tr, tl);
  }

  /// Turns a profile of (radius, height) points about +Y. The profile walks the outline from the
  /// bottom up over the outside (bottom centre, rim, side, top rim, top centre), so increasing
  /// angle is "right" and the next profile point "up" as seen from outside.
  void revolve(const std::vector<glm::vec2>& profile, int segments, glm::vec2 scale,
               const std::vector<float>& radialFactor = {}) {
    // Indices start from the vertices already present, so a revolved part can follow other
    // geometry in the same builder.
    const auto first = static_cast<std::uint32_t>(m_mesh.positions.size());
    const auto n = static_cast<std::uint32_t>(segments);
    for (std::size_t ring = 0; ring < profile.size(); ++ring)
      for (int s = 0; s < segments; ++s) {
        const float angle = glm::two_pi<float>() * float(s) / float(segments);
        // A non-empty radialFactor needs profile.size() * segments entries, ring by ring. The
        // factor scales height as well as radius, so it moves a vertex straight towards or away
        // from the origin.
        const float f = radialFactor.empty() ? 1.0f : radialFactor[ring * n + std::size_t(s)];
        const float r = profile[ring].x * f;
        vertex({r * std::cos(angle) * scale.x, profile[ring].y * (radialFactor.empty() ? 1.0f : f),
                r * std::sin(angle) * scale.y});
      }
    for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring)
      for (std::uint32_t s = 0; s < n; ++s) {
        // The last side wraps to the first vertex instead of duplicating a seam. With 12 segments
        // and first = 0, side 11 of ring 0 becomes quad(11, 0, 12, 23).
        const std::uint32_t s1 = (s + 1) % n;
        quad(first + ring * n + s, first + ring * n + s1, first + (ring + 1) * n + s1, first + (ring + 1) * n + s);
      }
  }

  // Moves the mesh out, so this is the last call on a builder.
  Mesh take() { return std::move(m_mesh); }

private:
  Mesh m_mesh;
  glm::vec4 m_color;
};

int aroundCount(int segments) { return std::max(segments, 3); }
// 12 segments give 6 rings; 3 would give 1, which is raised to 2 so that a sphere keeps a ring
// between its poles.
int ringCount(int segments) { return std::max(aroundCount(segments) / 2, 2); }

// Rings of a unit-radius sphere from the bottom pole to the top one, as (radius, height).
std::vector<glm::vec2> sphereProfile(int rings, float fromDegrees, float toDegrees, float yOffset) {
  // Returns rings + 1 points, both ends included, and divides by rings, so callers pass at least
  // 1. yOffset is in units of the radius because it is added before any scaling.
  std::vector<glm::vec2> out;
  for (int j = 0; j <= rings; ++j) {
    const float phi = glm::radians(fromDegrees + (toDegrees - fromDegrees) * float(j) / float(rings));
    out.push_back({std::cos(phi), std::sin(phi) + yOffset});
  }
  return out;
}

}  // namespace

const char* primitiveShapeName(PrimitiveShape shape) {
  // A shape's value is its index in kNames, so the names must keep the enum's order. A negative
  // value turns into a huge index here and ends as the empty string.
  const auto i = static_cast<std::size_t>(shape);
  return i < EnumNames<PrimitiveShape>::kNames.size() ? EnumNames<PrimitiveShape>::kNames[i].data() : "";
}

// `out` is written only on a match, so a caller's default survives an unknown name.
bool primitiveShapeFromName(const char* name, PrimitiveShape& out) {
  const auto& names = EnumNames<PrimitiveShape>::kNames;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) {
      out = static_cast<PrimitiveShape>(i);
      return true;
    }
  return false;
}

Mesh boxMesh(const glm::vec3& size, const glm::vec4& color) {
  Builder b(color);
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
  for (const glm::vec3& n : normals) {
    // `up` must not be parallel to the normal or the cross product is zero, so the top and bottom
    // faces use Z. For n = +X, up is +Y and right becomes +Z.
    const glm::vec3 up = n.y != 0.0f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 right = glm::cross(n, up);
    const glm::vec3 c = n * h, r = right * h, u = up * h;
    // Each face has its own four vertices. The compiler may evaluate the four calls in any order,
    // but each returned index still belongs to its own corner.
    b.quad(b.vertex(c - r - u), b.vertex(c + r - u), b.vertex(c + r + u), b.vertex(c - r + u));
  }
  return b.take();
}

Mesh sphereMesh(const glm::vec3& size, int segments, const glm::vec4& color) {
  Builder b(color);
  std::vector<glm::vec2> profile = sphereProfile(ringCount(segments), -90.0f, 90.0f, 0.0f);
  // The profile has unit radius. Height is scaled here and the two horizontal half-extents in
  // revolve, so unequal sizes give an ellipsoid.
  for (glm::vec2& p : profile) p.y *= size.y * 0.5f;
  b.revolve(profile, aroundCount(segments), glm::vec2(size.x, size.z) * 0.5f);
  return b.take();
}

Mesh cylinderMesh(const glm::vec3& size, int segments, const glm::vec4& color) {
  Builder b(color);
  const float h = size.y * 0.5f;
  // Bottom centre, bottom rim, top rim, top centre. Caps and side share the rim vertices, which
  // works because the mesh carries no normals.
  b.revolve({{0, -h}, {1, -h}, {1, h}, {0, h}}, aroundCount(segments), glm::vec2(size.x, size.z) * 0.5f);
  return b.take();
}

Mesh capsuleMesh(const glm::vec3& size, int segments, const glm::vec4& color) {
  Builder b(color);
  const float radius = std::min(size.x, size.z) * 0.5f;
  // Half the straight part, measured in radii. Size (1, 2, 1) has radius 0.5 and straight (1 -
  // 0.5) / 0.5 = 1, so the bottom pole lies at (-1 - 1) * 0.5 = -1. When size.y is below the
  // diameter, straight is 0 and the height is the diameter.
  const float straight = std::max(size.y * 0.5f - radius, 0.0f) / std::max(radius, 1e-6f);
  const int rings = std::max(ringCount(segments) / 2, 1);
  std::vector<glm::vec2> profile = sphereProfile(rings, -90.0f, 0.0f, -straight);
  const std::vector<glm::vec2> top = sphereProfile(rings, 0.0f, 90.0f, straight);
  // Each half ends on its own equator ring; the quads between the two form the straight side. If
  // straight is 0 the rings coincide and triangle() drops those quads.
  profile.insert(profile.end(), top.begin(), top.end());
  for (glm::vec2& p : profile) p.y *= radius;
  b.revolve(profile, aroundCount(segments), glm::vec2(size.x, size.z) * 0.5f);
  return b.take();
}

Mesh coneMesh(const glm::vec3& size, int segments, const glm::vec4& color) {
  Builder b(color);
  const float h = size.y * 0.5f;
  b.revolve({{0, -h}, {1, -h}, {0, h}}, aroundCount(segments), glm::vec2(size.x, size.z) * 0.5f);
  return b.take();
}

Mesh planeMesh(const glm::vec2& size, int segments, const glm::vec4& color) {
  HeightField flat;
  // n cells need n + 1 points along each side: 4 segments make a 5 by 5 grid.
  flat.columns = flat.rows = std::max(segments, 1) + 1;
  flat.size = glm::vec3(size.x, 0.0f, size.y);
  flat.heights.assign(std::size_t(flat.columns) * std::size_t(flat.rows), 0.0f);
  Mesh mesh = heightFieldMesh(flat, {color, color, color});
  // The height field starts at its corner, so it is moved by half its size to centre the plane.
  for (glm::vec3& p : mesh.positions) p -= glm::vec3(size.x * 0.5f, 0.0f, size.y * 0.5f);
  return mesh;
}

Mesh treeMesh(const glm::vec3& size, int segments, const glm::vec4& color, int seed) {
  // Converting to unsigned makes a negative seed wrap to a defined value.
  Random random(static_cast<std::uint64_t>(seed) * 7919u + 1u);
  const int around = std::clamp(aroundCount(segments), 5, 9);
  const float height = size.y, width = size.x;
  Mesh tree = cylinderMesh({width * 0.12f, height * 0.3f, width * 0.12f}, around, {0.45f, 0.31f, 0.2f, 1.0f});
  // The trunk is centred on the origin and 0.3 of the height tall, so raising it by 0.15 puts its
  // foot at y = 0.
  for (glm::vec3& p : tree.positions) p.y += height * 0.15f;
  // Three stacked cones, narrower going up, each turned and shaded a little differently.
  const int layers = 3;
  for (int i = 0; i < layers; ++i) {
    const float f = float(i) / float(layers);
    // Each layer makes four draws, for width, height, shade and turn, each in its own statement so
    // that their order is fixed. The widths shrink by factors of 1, 0.72 and 0.44 before the
    // random part.
    const float w = width * (1.0f - 0.28f * float(i)) * random.range(0.9f, 1.05f);
    const float h = height * 0.42f * random.range(0.9f, 1.1f);
    const glm::vec4 shade(glm::vec3(color) * random.range(0.85f, 1.1f), color.a);
    // The cone is turned about its own axis first and then lifted. Adding h / 2 places its base at
    // 0.28, 0.36 or 0.44 of the tree's height; the lowest base is below the trunk's top at 0.3, so
    // the crown covers it.
    const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, height * (0.28f + 0.24f * f) + h * 0.5f, 0.0f}),
                                        random.range(0.0f, glm::two_pi<float>()), glm::vec3(0, 1, 0));
    appendMesh(tree, coneMesh({w, h, w}, around, shade), place);
  }
  return tree;
}

Mesh rockMesh(const glm::vec3& size, int segments, const glm::vec4& color, int seed) {
  Random random(static_cast<std::uint64_t>(seed) * 104729u + 3u);
  const int around = std::clamp(aroundCount(segments), 5, 10);
  // Rings follow the clamped side count: 10 sides give 5 rings, while 5 sides give 2, raised to 3.
  const int rings = std::max(ringCount(around), 3);
  const std::vector<glm::vec2> profile = sphereProfile(rings, -90.0f, 90.0f, 0.0f);
  // One push per corner; a pole's corners all share one so the surface stays closed.
  std::vector<float> push(profile.size() * std::size_t(around));
  for (std::size_t ring = 0; ring < profile.size(); ++ring) {
    // Drawn for each ring, though only the two poles use it. Skipping it elsewhere would shift all
    // later draws.
    const float pole = random.range(0.8f, 1.1f);
    for (int s = 0; s < around; ++s)
      push[ring * std::size_t(around) + std::size_t(s)] =
          (ring == 0 || ring + 1 == profile.size()) ? pole : random.range(0.75f, 1.15f);
  }
  Builder b(color);
  b.revolve(profile, around, glm::vec2(size.x, size.z) * 0.5f, push);
  // For size.y = 2, a bottom pole pushed to 0.8 lies at -0.8, is cut to -0.6 and then lifted by
  // 0.6 to y = 0. The smallest pole push still reaches below the cut, so the underside meets the
  // ground.
  Mesh rock = b.take();
  // Stand it on the origin, its underside flattened a little so it sits on the ground.
  for (glm::vec3& p : rock.positions) p.y = std::max(p.y * size.y * 0.5f, -size.y * 0.3f) + size.y * 0.3f;
  return rock;
}

Mesh primitiveMesh(PrimitiveShape shape, const glm::vec3& size, int segments, const glm::vec4& color, int seed) {
  switch (shape) {
    case PrimitiveShape::Custom: return {};
    case PrimitiveShape::Box: return boxMesh(size, color);
    case PrimitiveShape::Sphere: return sphereMesh(size, segments, color);
    case PrimitiveShape::Cylinder: return cylinderMesh(size, segments, color);
    case PrimitiveShape::Capsule: return capsuleMesh(size, segments, color);
    case PrimitiveShape::Cone: return coneMesh(size, segments, color);
    case PrimitiveShape::Plane: return planeMesh({size.x, size.z}, segments, color);
    case PrimitiveShape::Tree: return treeMesh(size, segments, color, seed);
    case PrimitiveShape::Rock: return rockMesh(size, segments, color, seed);
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

Mesh heightFieldMesh(const HeightField& field, const TerrainColors& colors) {
  Mesh mesh;
  // A single row or column has no cells, and going on would divide by zero below.
  if (field.columns < 2 || field.rows < 2) return mesh;
  const float cellX = field.size.x / float(field.columns - 1);
  const float cellZ = field.size.z / float(field.rows - 1);
  // Used for colouring only. A flat field has size.y = 0, and dividing by 1 instead keeps the
  // fraction finite.
  const float top = field.size.y > 0.0f ? field.size.y : 1.0f;
  for (int k = 0; k < field.rows; ++k)
    for (int i = 0; i < field.columns; ++i) {
      // Heights are stored row by row along X, and there must be columns * rows of them.
      const float h = field.heights[std::size_t(k) * std::size_t(field.columns) + std::size_t(i)];
      const float f = std::clamp(h / top, 0.0f, 1.0f);
      mesh.positions.push_back({float(i) * cellX, h, float(k) * cellZ});
      // The two blends meet at the middle colour: 0.25 lies halfway from low to middle, 0.75
      // halfway from middle to high.
      mesh.colors.push_back(f < 0.5f ? glm::mix(colors.low, colors.middle, f * 2.0f)
                                     : glm::mix(colors.middle, colors.high, f * 2.0f - 1.0f));
    }
  const auto at = [&](int i, int k) { return static_cast<std::uint32_t>(k * field.columns + i); };
  for (int k = 0; k + 1 < field.rows; ++k)
    for (int i = 0; i + 1 < field.columns; ++i) {
      // Seen from above (+Z up the page, +X right) both halves run counter-clockwise.
      mesh.indices.insert(mesh.indices.end(), {at(i, k), at(i + 1, k), at(i + 1, k + 1)});
      mesh.indices.insert(mesh.indices.end(), {at(i, k), at(i + 1, k + 1), at(i, k + 1)});
    }
  return mesh;
}

// `part` must be a different mesh from `into`: the loop runs to part.positions.size(), which would
// keep growing if they were the same. A part with normals needs one for each position.
void appendMesh(Mesh& into, const Mesh& part, const glm::mat4& transform) {
  const auto base = static_cast<std::uint32_t>(into.positions.size());
  // Normals stay consistent only when both or neither side carries them.
  const bool normals = !part.normals.empty() && into.normals.size() == into.positions.size();
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // Fills missing colours with white first, so that the colours added next line up with their
  // positions.
  into.colors.resize(into.positions.size(), glm::vec4(1.0f));
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    into.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
    into.colors.push_back(i < part.colors.size() ? part.colors[i] : glm::vec4(1.0f));
    if (normals) into.normals.push_back(glm::normalize(normalMatrix * part.normals[i]));
  }
  if (!normals) into.normals.clear();
  // A mirroring transform turns the winding over; swap two corners to keep the outside out.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  for (std::size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    const std::uint32_t a = part.indices[t], b = part.indices[t + 1], c = part.indices[t + 2];
    // With base 24, triangle (0, 1, 2) becomes (24, 25, 26), or (24, 26, 25) when mirrored.
    into.indices.insert(into.indices.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
  }
}

void meshBounds(const Mesh& mesh, glm::vec3& min, glm::vec3& max) {
  if (mesh.positions.empty()) {
    min = max = glm::vec3(0.0f);
    return;
  }
  // The box starts inside out, so the first position sets both corners. lowest() is needed because
  // numeric_limits<float>::min() is the smallest positive normal value.
  min = glm::vec3(std::numeric_limits<float>::max());
  max = glm::vec3(std::numeric_limits<float>::lowest());
  for (const glm::vec3& p : mesh.positions) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

}  // namespace engine
