#include "world/Building.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PrimitiveMeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

namespace {

constexpr float kEaves = 0.4f;        // roof overhang past the walls, metres
constexpr float kPaneOut = 0.03f;     // windows and doors lie this far in front of the wall
constexpr float kWindowSpacing = 3.2f;

// Adds the quad a-b-c-d (in order round its edge) facing `outward`, whatever order it was given in.
void addQuad(engine::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
             const glm::vec4& color) {
  // In the engine's left-handed frame the outward normal of (a, b, c) is cross(c − a, b − a).
  if (glm::dot(glm::cross(c - a, b - a), outward) < 0.0f) std::swap(b, d);
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), {a, b, c, d});
  mesh.colors.insert(mesh.colors.end(), 4, color);
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void addTriangle(engine::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward, const glm::vec4& color) {
  if (glm::dot(glm::cross(c - a, b - a), outward) < 0.0f) std::swap(b, c);
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), {a, b, c});
  mesh.colors.insert(mesh.colors.end(), 3, color);
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

void addBox(engine::Mesh& mesh, const glm::vec3& size, const glm::vec3& at, const glm::vec4& color) {
  engine::appendMesh(mesh, engine::boxMesh(size, color), glm::translate(glm::mat4(1.0f), at));
}

void addGableRoof(engine::Mesh& mesh, const BuildingStyle& s) {
  const float hw = 0.5f * s.size.x, hd = 0.5f * s.size.z, top = s.size.y;
  const glm::vec3 ridgeL(-hw - kEaves, top + s.roofHeight, 0.0f), ridgeR(hw + kEaves, top + s.roofHeight, 0.0f);
  const float drop = kEaves * s.roofHeight / std::max(hd, 0.1f);  // the eaves follow the roof's slope
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 eaveL(-hw - kEaves, top - drop, side * (hd + kEaves)), eaveR(hw + kEaves, top - drop, side * (hd + kEaves));
    const glm::vec3 up = glm::normalize(glm::vec3(0.0f, hd + kEaves, side * s.roofHeight));
    addQuad(mesh, ridgeL, ridgeR, eaveR, eaveL, up, s.roofColor);
    // The underside, so that the overhang has no hole seen from below.
    addQuad(mesh, ridgeL, ridgeR, eaveR, eaveL, -up, s.roofColor * glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
    // Gable ends in the wall's colour.
    const glm::vec3 out(side, 0.0f, 0.0f);
    addTriangle(mesh, {side * hw, top, -hd}, {side * hw, top, hd}, {side * hw, top + s.roofHeight, 0.0f}, out, s.wallColor);
  }
}

// A flat pane (window or door) in front of a wall: `along` runs across the wall, `out` is its
// outward normal.
void addPane(engine::Mesh& mesh, glm::vec3 center, glm::vec3 along, glm::vec3 out, float width, float height,
             const glm::vec4& color) {
  const glm::vec3 c = center + out * kPaneOut, across = along * (0.5f * width), up(0.0f, 0.5f * height, 0.0f);
  addQuad(mesh, c - across - up, c + across - up, c + across + up, c - across + up, out, color);
}

// A row of windows along one wall; `along` runs across the wall, `out` is its outward normal.
void addWindowRow(engine::Mesh& mesh, const BuildingStyle& s, glm::vec3 wallCenter, glm::vec3 along, glm::vec3 out,
                  float wallWidth, float height, bool door) {
  const int count = std::max(1, int(wallWidth / kWindowSpacing));
  const float paneW = std::min(1.2f, wallWidth / float(count) * 0.55f);
  const float paneH = std::min(1.3f, s.size.y / float(std::max(s.floors, 1)) * 0.5f);
  for (int n = 0; n < count; ++n) {
    const float offset = (float(n) + 0.5f) / float(count) * wallWidth - 0.5f * wallWidth;
    if (door && n == count / 2) continue;  // the door takes this place
    addPane(mesh, wallCenter + along * offset + glm::vec3(0.0f, height, 0.0f), along, out, paneW, paneH, s.windowColor);
  }
}

}  // namespace

engine::Mesh buildingMesh(const BuildingStyle& s) {
  engine::Mesh mesh;
  addBox(mesh, s.size, {0.0f, 0.5f * s.size.y, 0.0f}, s.wallColor);
  if (s.roofHeight > 0.0f) addGableRoof(mesh, s);
  else addBox(mesh, {s.size.x + 0.3f, 0.3f, s.size.z + 0.3f}, {0.0f, s.size.y + 0.15f, 0.0f}, s.roofColor);

  const float hw = 0.5f * s.size.x, hd = 0.5f * s.size.z;
  const int floors = std::max(s.floors, 1);
  const float storey = s.size.y / float(floors);
  for (int f = 0; f < floors; ++f) {
    const float y = storey * (float(f) + 0.55f);
    const bool ground = f == 0;
    addWindowRow(mesh, s, {0.0f, 0.0f, -hd}, {1, 0, 0}, {0, 0, -1}, s.size.x, y, ground);
    addWindowRow(mesh, s, {0.0f, 0.0f, hd}, {1, 0, 0}, {0, 0, 1}, s.size.x, y, false);
    addWindowRow(mesh, s, {-hw, 0.0f, 0.0f}, {0, 0, 1}, {-1, 0, 0}, s.size.z, y, false);
    addWindowRow(mesh, s, {hw, 0.0f, 0.0f}, {0, 0, 1}, {1, 0, 0}, s.size.z, y, false);
  }
  const float doorH = std::min(2.2f, storey * 0.8f);
  addPane(mesh, {0.0f, 0.5f * doorH, -hd}, {1, 0, 0}, {0, 0, -1}, 1.2f, doorH, s.doorColor);
  return mesh;
}

void Building::describe(engine::ClassBuilder<Building>& b) {
  b.field("size", &Building::size)
      .field("roofHeight", &Building::roofHeight)
      .field("floors", &Building::floors)
      .field("wallColor", &Building::wallColor)
      .field("roofColor", &Building::roofColor)
      .field("windowColor", &Building::windowColor)
      .field("doorColor", &Building::doorColor);
}

BuildingStyle Building::style() const {
  return {size, roofHeight, floors, wallColor, roofColor, windowColor, doorColor};
}

void Building::onAwake() {
  engine::GameObject& object = gameObject();
  engine::MeshFilter* filter = object.getComponent<engine::MeshFilter>();
  if (!filter) filter = &object.addComponent<engine::PrimitiveMeshFilter>();
  if (const auto current = filter->current(); !current || current->positions.empty())
    filter->mesh = std::make_shared<const engine::Mesh>(buildingMesh(style()));
  if (!object.getComponent<engine::BoxCollider>()) {
    // One box for walls and roof: half the roof's height above the walls is a fair fit for a
    // drone that clips the ridge.
    auto& box = object.addComponent<engine::BoxCollider>();
    const float height = size.y + 0.5f * std::max(roofHeight, 0.3f);
    box.setSize({size.x, height, size.z});
    box.setCenter({0.0f, 0.5f * height, 0.0f});
  }
}

}  // namespace world
