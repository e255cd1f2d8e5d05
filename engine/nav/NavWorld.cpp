#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/Scene.h"
#include "engine/nav/ContentHash.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"

namespace engine {
namespace {

// Raised whenever the builder's output changes for the same input, so old cache files miss.
constexpr std::uint64_t kBuildFormat = 4;
// Detour sizes the crowd's proximity grid from this.
constexpr float kMaxAgentRadius = 2.0f;

std::uint64_t cacheKey(std::uint64_t geometry, std::uint64_t settings) {
  const std::uint64_t parts[] = {kBuildFormat, geometry, settings};
  return contentHash(parts, sizeof(parts));
}

// Adding a half rounds to the nearest millisecond: 0.0127 s gives 13.2, printed as 13.
std::string describe(const NavMeshBuildReport& r) {
  return std::to_string(static_cast<long long>(r.seconds * 1000.0 + 0.5)) + " ms (" + std::to_string(r.triangles) +
         " triangles, " + std::to_string(r.cells) + " cells, " + std::to_string(r.polygons) + " polygons in " +
         std::to_string(r.tiles) + " tiles)";
}

}  // namespace

NavWorld& NavWorld::of(Scene& scene) {
  NavWorld& world = scene.extension<NavWorld>();
  // The unset scene pointer marks the first call, so the world is registered as a system just
  // once.
  if (!world.m_scene) {
    world.m_scene = &scene;
    scene.addSystem(&world);
  }
  return world;
}

NavWorld::NavWorld() : cacheFolder(NavMeshCache::defaultFolder()) {}

// The body runs before the members are destroyed, so the crowd goes while its mesh still exists.
// Null is fine for dtFreeCrowd.
NavWorld::~NavWorld() { dtFreeCrowd(m_crowd); }

void NavWorld::forget() {
  // Agents give up their places while the crowd still exists. They stay in the list, so frameStep
  // can put them into a later crowd.
  for (NavMeshAgent* agent : m_agents)
    if (m_crowd) agent->leave(*m_crowd);
  dtFreeCrowd(m_crowd);
  m_crowd = nullptr;
  m_mesh.reset();
  m_report = {};
  m_noMeshLogged = m_crowdFullLogged = false;
}

const NavMeshBuildReport& NavWorld::buildMesh() {
  const auto started = std::chrono::steady_clock::now();
  forget();
  ++m_buildCount;

  // The key comes from the colliders, so a mesh in the cache is loaded without collecting the
  // triangles it was built from.
  const std::uint64_t key = cacheKey(staticGeometryKey(*m_scene, volume), settings.hash());
  const NavMeshCache cache(cacheFolder);
  std::string problem;
  if (std::optional<NavMeshData> cached = cache.load(key, &problem)) {
    m_report.triangles = cached->triangles;
    m_mesh = NavMesh::create(std::move(*cached));
    if (!m_mesh) problem = cache.fileFor(key).string() + ": refused by the path finder";
  }
  if (!problem.empty()) m_scene->log().warning("navigation mesh cache: " + problem + "; building it again");
  m_report.fromCache = m_mesh != nullptr;
  if (!m_mesh) {
    const NavGeometry geometry = collectStaticGeometry(*m_scene, volume);
    m_report.triangles = geometry.triangleCount();
    if (geometry.triangleCount() == 0) {
      m_scene->log().warning("navigation mesh: the scene has no static colliders to walk on");
      return m_report;
    }
    NavMeshData built = buildNavMesh(geometry, settings);
    // Stored before the path finder links the tiles in place.
    if (!cache.folder().empty() && !cache.store(key, built, &problem))
      m_scene->log().warning("navigation mesh cache: " + problem);
    m_mesh = NavMesh::create(std::move(built));
    if (!m_mesh) {
      m_scene->log().error("navigation mesh: the path finder refused the built mesh (too many tiles or polygons?)");
      return m_report;
    }
  }
  m_report.cells = m_mesh->cellCount();
  m_report.polygons = m_mesh->polygonCount();
  m_report.tiles = m_mesh->tileCount();
  m_crowd = dtAllocCrowd();
  if (!m_crowd || !m_crowd->init(kMaxAgents, kMaxAgentRadius, &m_mesh->detourMesh())) {
    dtFreeCrowd(m_crowd);
    m_crowd = nullptr;
    m_scene->log().error("navigation mesh: the crowd of agents could not be made");
  }
  m_report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  m_scene->log().info(std::string("navigation mesh: ") + (m_report.fromCache ? "loaded from the cache in " : "built in ") +
                      describe(m_report));
  return m_report;
}

void NavWorld::add(NavMeshAgent& agent) {
  // Adding an agent twice has no effect; a second entry would step it twice a frame.
  if (std::find(m_agents.begin(), m_agents.end(), &agent) == m_agents.end()) m_agents.push_back(&agent);
}

void NavWorld::remove(NavMeshAgent& agent) {
  if (m_crowd) agent.leave(*m_crowd);
  std::erase(m_agents, &agent);
}

void NavWorld::frameStep() {
  if (m_agents.empty()) return;
  if (!m_crowd) {
    if (!m_noMeshLogged) m_scene->log().warning("navigation: agents but no navigation mesh (a NavMeshSurface builds it); they stand");
    m_noMeshLogged = true;
    return;
  }
  const float seconds = m_scene->clock().deltaTime();
  for (NavMeshAgent* agent : m_agents) {
    if (agent->m_crowdIndex < 0 && agent->m_crowd != m_crowd) {
      agent->join(*m_crowd);
      // A negative index after joining means the agent got no place. The flag limits the error to
      // once per mesh, as forget clears it.
      if (agent->m_crowdIndex < 0 && !m_crowdFullLogged) {
        m_crowdFullLogged = true;
        m_scene->log().error("navigation: more than " + std::to_string(kMaxAgents) + " agents; the rest stand still");
      }
    }
    agent->beforeCrowdUpdate(*m_crowd);
  }
  // With game time halted, agents still join and hand in their requests, but the crowd doesn't
  // advance.
  if (seconds <= 0.0f) return;
  m_crowd->update(seconds, nullptr);
  // A loop of its own, because one update moves the whole crowd: all requests must be in before it
  // and results exist only after it.
  for (NavMeshAgent* agent : m_agents) agent->afterCrowdUpdate(*m_crowd, seconds);
}

}  // namespace engine
