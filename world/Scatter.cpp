#include "world/Scatter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/store/Store.h"
#include "world/Landscape.h"

namespace world {

namespace {

constexpr int kTreeSides = 7;
constexpr int kFarTreeSides = 4;  // trees past the full-detail count
constexpr int kRockSides = 8;
constexpr int kTrunkSides = 6;
constexpr float kSink = 0.15f;             // props sit a little into the ground, so slopes show no gap
constexpr float kSmallestSolidRock = 0.9f;  // lower rocks are only drawn: a drone skims over them

}  // namespace

void Scatter::describe(engine::ClassBuilder<Scatter>& b) {
  b.field("seed", &Scatter::seed)
      .field("landscape", &Scatter::landscape)
      .field("center", &Scatter::center)
      .field("clearRadius", &Scatter::clearRadius)
      .field("radius", &Scatter::radius)
      .field("colliderRadius", &Scatter::colliderRadius)
      .field("treeCount", &Scatter::treeCount, 0, 20000)
      .field("rockCount", &Scatter::rockCount, 0, 20000)
      .field("bushCount", &Scatter::bushCount, 0, 20000)
      .field("treeHeight", &Scatter::treeHeight)
      .field("maxSlope", &Scatter::maxSlope)
      .field("dryHeight", &Scatter::dryHeight)
      .field("chunkSize", &Scatter::chunkSize, 1.0f, 10000.0f)
      .field("keepOut", &Scatter::keepOut)
      .field("treeColor", &Scatter::treeColor)
      .field("rockColor", &Scatter::rockColor)
      .field("bushColor", &Scatter::bushColor)
      .field("detailObjectDensity", &Scatter::detailObjectDensity, 0.0f, 1.0f)
      .field("treeMaximumFullLODCount", &Scatter::treeMaximumFullLODCount, 0, TerrainDetail::kAllTrees);
}

// Holds only what decides where props stand and how big they are. Colours, chunkSize and
// colliderRadius stay out, so changing them leaves the layout as it was.
ScatterRules Scatter::rules() const {
  ScatterRules r;
  r.seed = static_cast<std::uint32_t>(seed);
  r.center = center;
  r.clearRadius = clearRadius;
  r.radius = radius;
  r.treeCount = treeCount;
  r.rockCount = rockCount;
  r.bushCount = bushCount;
  r.treeHeight = treeHeight;
  r.maxSlope = maxSlope;
  r.dryHeight = dryHeight;
  r.keepOut = keepOut;
  return r;
}

void Scatter::onAwake() {
  if (m_built) return;
  m_built = true;
  engine::GameObject* ground = landscape.get();
  Landscape* land = ground ? ground->getComponent<Landscape>() : nullptr;
  if (!land) {
    scene().log().warning("Scatter on " + gameObject().name() + ": no Landscape to stand on, nothing scattered");
    return;
  }
  m_placements = planScatter(rules(), [land](float x, float z, float& height, glm::vec3& normal) {
    height = land->groundHeight(x, z);
    normal = land->groundNormal(x, z);
  });
  takeStoredDetail();
  buildLook();
  buildColliders();
}

void Scatter::takeStoredDetail() {
  if (const engine::Store* store = scene().service<engine::Store>()) {
    const TerrainDetail saved = storedTerrainDetail(*store, {detailObjectDensity, treeMaximumFullLODCount});
    detailObjectDensity = saved.detailObjectDensity;
    treeMaximumFullLODCount = saved.treeMaximumFullLODCount;
  }
  activeTerrainDetail(scene()) = {detailObjectDensity, treeMaximumFullLODCount};
}

std::vector<bool> Scatter::fullDetailTrees() const {
  std::vector<std::pair<float, std::size_t>> trees;
  for (std::size_t i = 0; i < m_placements.size(); ++i)
    if (m_placements[i].kind == PropKind::Tree)
      trees.emplace_back(glm::distance(glm::vec2(m_placements[i].position.x, m_placements[i].position.z), center), i);
  const std::size_t full = std::min(trees.size(), std::size_t(std::max(treeMaximumFullLODCount, 0)));
  std::partial_sort(trees.begin(), trees.begin() + std::ptrdiff_t(full), trees.end());
  std::vector<bool> marked(m_placements.size(), false);
  for (std::size_t i = 0; i < full; ++i) marked[trees[i].second] = true;
  return marked;
}

namespace {

struct PropColors {
  glm::vec4 tree, rock, bush;
};

struct DrawnProp {
  PropPlacement prop;
  int treeSides;
};

// The drawn props of one chunk, placed in world space and brought into the chunk's own space.
engine::Mesh chunkMesh(const std::vector<DrawnProp>& props, const PropColors& colors, const glm::mat4& toLocal) {
  engine::Mesh world;
  for (const auto& [prop, treeSides] : props) {
    engine::Mesh shape;
    switch (prop.kind) {
      case PropKind::Tree: shape = engine::treeMesh(prop.size, treeSides, colors.tree, prop.seed); break;
      case PropKind::Rock: shape = engine::rockMesh(prop.size, kRockSides, colors.rock, prop.seed); break;
      case PropKind::Bush: shape = engine::rockMesh(prop.size, kRockSides, colors.bush, prop.seed); break;
    }
    const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1.0f), prop.position - glm::vec3(0.0f, kSink, 0.0f)),
                                        glm::radians(prop.yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    engine::appendMesh(world, shape, place);
  }
  engine::Mesh local;
  engine::appendMesh(local, world, toLocal);
  return local;
}

}  // namespace

void Scatter::buildLook() {
  // One mesh per square of the ground: few draws, and whole squares fall out of view together.
  // Only a picture needs them, so each is made when first drawn.
  const float cell = chunkSize > 1.0f ? chunkSize : 1.0f;
  std::map<std::pair<int, int>, std::vector<DrawnProp>> chunks;
  const std::vector<bool> fullTree = fullDetailTrees();
  const float density = std::clamp(detailObjectDensity, 0.0f, 1.0f);
  int bushes = 0;
  for (std::size_t i = 0; i < m_placements.size(); ++i) {
    const PropPlacement& prop = m_placements[i];
    if (prop.kind == PropKind::Bush) {
      // Evenly thinned: the k-th bush is drawn when it takes the drawn count to the next whole number.
      const int k = bushes++;
      if (std::floor(float(k + 1) * density) == std::floor(float(k) * density)) continue;
    }
    const int cx = int(std::floor((prop.position.x - center.x) / cell));
    const int cz = int(std::floor((prop.position.z - center.y) / cell));
    chunks[{cx, cz}].push_back({prop, fullTree[i] ? kTreeSides : kFarTreeSides});
  }
  const PropColors colors{treeColor, rockColor, bushColor};
  for (auto& [key, props] : chunks) {
    engine::GameObject& chunk =
        scene().createObject("Scenery_" + std::to_string(key.first) + "_" + std::to_string(key.second), &gameObject());
    const glm::vec3 origin(center.x + (float(key.first) + 0.5f) * cell, 0.0f, center.y + (float(key.second) + 0.5f) * cell);
    chunk.transform().setPosition(origin);
    const glm::mat4 toLocal = glm::inverse(chunk.transform().localToWorldMatrix());
    chunk.addComponent<engine::PrimitiveMeshFilter>().makeOnFirstUse(
        [props = std::move(props), colors, toLocal] { return chunkMesh(props, colors, toLocal); });
    chunk.addComponent<engine::MeshRenderer>();
  }
}

void Scatter::buildColliders() {
  engine::Scene& s = scene();
  // Every static collider costs a little in every physics step, so the solid parts (trunks and
  // rocks) are two triangle meshes for the whole scatter; only foliage, which must report
  // overlaps from inside, is one trigger per prop. The objects are roots: a root's world pose
  // needs no walk up the hierarchy.
  engine::Mesh trunks, rocks;
  for (const PropPlacement& prop : m_placements) {
    // Measured on the flat, ignoring height, from the same centre the props are scattered round.
    // Props farther out are drawn but can be flown through.
    if (glm::distance(glm::vec2(prop.position.x, prop.position.z), center) > colliderRadius) continue;
    const glm::vec3 size = prop.size;
    const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1.0f), prop.position), glm::radians(prop.yaw),
                                        glm::vec3(0.0f, 1.0f, 0.0f));
    switch (prop.kind) {
      case PropKind::Tree: {
        // The trunk is 6% of the tree's width in radius, but at least 0.15 m, so thin trees still
        // have something to hit. A tree 3 m wide and 6 m high gets a radius of 0.18 m and a height
        // of 2.04 m.
        const float radius = std::max(0.06f * size.x, 0.15f), height = 0.34f * size.y;
        engine::appendMesh(trunks, engine::cylinderMesh({2.0f * radius, height, 2.0f * radius}, kTrunkSides, glm::vec4(1.0f)),
                           glm::translate(place, {0.0f, 0.5f * height - kSink, 0.0f}));
        engine::GameObject& crown = s.createObject("Leaves", nullptr);
        crown.setTag("leaves");
        // No yaw is needed, as an upright capsule is the same from all sides.
        crown.transform().setPosition(prop.position);
        auto& leaves = crown.addComponent<engine::CapsuleCollider>();
        leaves.setTrigger(true);
        leaves.setRadius(0.32f * size.x);
        leaves.setHeight(0.70f * size.y);
        leaves.setCenter({0.0f, 0.62f * size.y, 0.0f});
        break;
      }
      case PropKind::Rock:
        // The limit applies to the full height, before the box is shrunk to 0.8. A 2 m rock gets a
        // box 1.6 m high, reaching from 0.15 m below the ground to 1.45 m above it.
        if (size.y >= kSmallestSolidRock)
          engine::appendMesh(rocks, engine::boxMesh(0.8f * size, glm::vec4(1.0f)),
                             glm::translate(place, {0.0f, 0.4f * size.y - kSink, 0.0f}));
        break;
      case PropKind::Bush: {
        engine::GameObject& bush = s.createObject("Bush", nullptr);
        bush.setTag("leaves");
        bush.transform().setPosition(prop.position);
        auto& box = bush.addComponent<engine::BoxCollider>();
        // A trigger, like the leaves of a tree: it reports overlaps but does not stop a body.
        box.setTrigger(true);
        box.setSize(0.9f * size);
        box.setCenter({0.0f, 0.5f * size.y, 0.0f});
        break;
      }
    }
  }
  // Named so the drone's propeller sound knows trunks for trees.
  for (auto& [name, mesh] : {std::pair<const char*, engine::Mesh&>{"Tree_Derevo", trunks}, {"Rock", rocks}}) {
    // With no trees or no large rocks in range there are no triangles, so no collider is made.
    if (mesh.indices.empty()) continue;
    engine::GameObject& solid = s.createObject(name, nullptr);
    // The pairs hold references, so the move takes the vertices out of trunks and rocks without
    // copying them. The vertices are already world positions, so the object's transform must stay
    // at its default.
    solid.addComponent<engine::MeshCollider>().setMesh(std::make_shared<const engine::Mesh>(std::move(mesh)));
  }
}

}  // namespace world
