#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/ContentHash.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
namespace {

glm::vec3 transformed(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

// A box round points; a span of terrain samples whose box lies wholly outside the kept volume
// gives only triangles that addTriangle would drop.
struct Bounds {
  glm::vec3 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
  void add(const glm::vec3& p) { lo = glm::min(lo, p), hi = glm::max(hi, p); }
  Bounds with(const Bounds& other) const { return {glm::min(lo, other.lo), glm::max(hi, other.hi)}; }
  bool outside(const NavVolume& v) const {
    const glm::vec3 vlo = v.center - 0.5f * v.size, vhi = v.center + 0.5f * v.size;
    return glm::any(glm::lessThan(hi, vlo)) || glm::any(glm::greaterThan(lo, vhi));
  }
};

void addTerrain(NavGeometry& g, const glm::mat4& toWorld, const glm::vec3& center, const HeightField& field) {
  if (field.columns < 2 || field.rows < 2) return;
  const float cellX = field.size.x / float(field.columns - 1);
  const float cellZ = field.size.z / float(field.rows - 1);
  // Each sample is a corner of up to four cells: a row's samples are placed in the world once,
  // and kept with their box while the cells above them are added.
  std::vector<glm::vec3> row(std::size_t(field.columns)), next(std::size_t(field.columns));
  Bounds rowBox, nextBox;
  const auto place = [&](std::vector<glm::vec3>& out, Bounds& box, int k) {
    box = {};
    for (int i = 0; i < field.columns; ++i) {
      out[std::size_t(i)] = transformed(
          toWorld, center + glm::vec3(float(i) * cellX, field.heights[std::size_t(k) * std::size_t(field.columns) + std::size_t(i)],
                                      float(k) * cellZ));
      box.add(out[std::size_t(i)]);
    }
  };
  place(row, rowBox, 0);
  // The same split of each cell along its (0,0)-(1,1) diagonal as the collider and the renderer,
  // wound so that the top faces up. With a volume, rows and then single cells that lie wholly
  // outside it are passed over: a location's terrain reaches far beyond where agents walk.
  for (int k = 0; k + 1 < field.rows; ++k) {
    place(next, nextBox, k + 1);
    if (!g.keepInside || !rowBox.with(nextBox).outside(*g.keepInside))
      for (std::size_t i = 0; i + 1 < std::size_t(field.columns); ++i) {
        const glm::vec3 p00 = row[i], p10 = row[i + 1], p01 = next[i], p11 = next[i + 1];
        if (g.keepInside) {
          Bounds cell;
          for (const glm::vec3& p : {p00, p10, p01, p11}) cell.add(p);
          if (cell.outside(*g.keepInside)) continue;
        }
        g.addTriangle(p00, p10, p11);
        g.addTriangle(p00, p11, p01);
      }
    std::swap(row, next);
    std::swap(rowBox, nextBox);
  }
}

void addMesh(NavGeometry& g, const glm::mat4& toWorld, const glm::vec3& center, const Mesh& mesh) {
  const auto corner = [&](std::size_t i) { return transformed(toWorld, center + mesh.positions[mesh.indices[i]]); };
  // The bound t + 2 leaves out an incomplete triple at the end of the index list.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) g.addTriangle(corner(t), corner(t + 1), corner(t + 2));
}

// What a collider gives the mesh, in its object's space around its centre: a height field, a
// triangle mesh or a box (spheres and capsules as the boxes round them).
struct StaticShape {
  const HeightField* field = nullptr;
  std::shared_ptr<const Mesh> mesh;
  std::optional<glm::vec3> box;
};

StaticShape shapeOf(const Collider& collider) {
  StaticShape shape;
  if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider)) {
    shape.field = terrain->field().get();
  } else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
    shape.mesh = meshCollider->mesh();
    if (!shape.mesh)
      if (const auto* filter = collider.gameObject().getComponent<MeshFilter>()) shape.mesh = filter->current();
  } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    shape.box = box->size();
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    shape.box = glm::vec3(2.0f * sphere->radius());
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    glm::vec3 size(2.0f * capsule->radius());
    size[std::clamp(capsule->direction(), 0, 2)] = std::max(capsule->height(), 2.0f * capsule->radius());
    shape.box = size;
  }
  return shape;
}

// Calls visit(collider, its shape) for each collider that goes into the mesh, in the order of the
// hierarchy: those of objects active in it that belong to no Rigidbody (on them or above them,
// `underBody` for above).
template <class Visit>
void forEachStaticCollider(const GameObject& object, const Visit& visit, bool underBody = false) {
  if (!object.activeInHierarchy()) return;
  underBody = underBody || object.getComponent<Rigidbody>();
  if (!underBody)
    for (const auto& component : object.components()) {
      const auto* collider = dynamic_cast<const Collider*>(component.get());
      if (!collider || !collider->enabled() || collider->isTrigger() || dynamic_cast<const CharacterController*>(collider))
        continue;
      visit(*collider, shapeOf(*collider));
    }
  for (const GameObject* child : object.children()) forEachStaticCollider(*child, visit, underBody);
}

// The key of the geometry, fed part by part.
struct KeyHash {
  std::uint64_t value = kHashStart;
  void bytes(const void* data, std::size_t size) { value = wordHash(data, size, value); }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
};

}  // namespace

void NavGeometry::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  if (keepInside) {
    const glm::vec3 lo = keepInside->center - 0.5f * keepInside->size, hi = keepInside->center + 0.5f * keepInside->size;
    const glm::vec3 tmin = glm::min(a, glm::min(b, c)), tmax = glm::max(a, glm::max(b, c));
    if (glm::any(glm::lessThan(tmax, lo)) || glm::any(glm::greaterThan(tmin, hi))) return;
  }
  const int first = static_cast<int>(vertices.size() / 3);
  for (const glm::vec3& p : {a, c, b}) {  // reversed: the builder's winding
    if (vertices.empty()) min = max = p;
    min = glm::min(min, p);
    max = glm::max(max, p);
    vertices.insert(vertices.end(), {p.x, p.y, p.z});
  }
  triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

void NavGeometry::addBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  glm::vec3 p[8];
  // The bits of i pick the signs, bit 0 for x, bit 1 for y and bit 2 for z, so corner 5 is (+x,
  // -y, +z). The face table below relies on this numbering.
  for (int i = 0; i < 8; ++i)
    p[i] = transformed(toWorld, center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  // Faces counter-clockwise seen from outside: -x, +x, -y, +y, -z, +z.
  const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& f : faces) {
    addTriangle(p[f[0]], p[f[1]], p[f[2]]);
    addTriangle(p[f[0]], p[f[2]], p[f[3]]);
  }
}

NavGeometry collectStaticGeometry(const Scene& scene, const std::optional<NavVolume>& volume) {
  NavGeometry g;
  g.keepInside = volume;
  const auto visit = [&g](const Collider& collider, const StaticShape& shape) {
    const glm::mat4 toWorld = collider.transform().localToWorldMatrix();
    if (shape.field) addTerrain(g, toWorld, collider.center(), *shape.field);
    if (shape.mesh) addMesh(g, toWorld, collider.center(), *shape.mesh);
    if (shape.box) g.addBox(toWorld, collider.center(), *shape.box);
  };
  for (const GameObject* root : scene.roots()) forEachStaticCollider(*root, visit);
  if (volume) {
    // The grid stops at the volume's faces.
    g.min = glm::max(g.min, volume->center - 0.5f * volume->size);
    g.max = glm::min(g.max, volume->center + 0.5f * volume->size);
  }
  return g;
}

std::uint64_t staticGeometryKey(const Scene& scene, const std::optional<NavVolume>& volume) {
  KeyHash h;
  h.add(volume.has_value());
  if (volume) h.add(*volume);
  const auto visit = [&h](const Collider& collider, const StaticShape& shape) {
    h.add(collider.transform().localToWorldMatrix());
    h.add(collider.center());
    h.add(int(shape.field != nullptr) | int(shape.mesh != nullptr) << 1 | int(shape.box.has_value()) << 2);
    if (shape.field) {
      h.add(shape.field->columns);
      h.add(shape.field->rows);
      h.add(shape.field->size);
      h.add(shape.field->heights.size());
      h.bytes(shape.field->heights.data(), shape.field->heights.size() * sizeof(float));
    }
    if (shape.mesh) {
      h.add(shape.mesh->positions.size());
      h.bytes(shape.mesh->positions.data(), shape.mesh->positions.size() * sizeof(glm::vec3));
      h.add(shape.mesh->indices.size());
      h.bytes(shape.mesh->indices.data(), shape.mesh->indices.size() * sizeof(shape.mesh->indices[0]));
    }
    if (shape.box) h.add(*shape.box);
  };
  for (const GameObject* root : scene.roots()) forEachStaticCollider(*root, visit);
  return h.value;
}

}  // namespace engine
