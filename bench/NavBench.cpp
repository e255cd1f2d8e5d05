// One frame of 200 walking agents through NavMeshAgent and the scene's NavWorld, against the same
// crowd driven by dtCrowd::update directly; and a path query through NavMesh::findPath against
// the Detour calls that answer it (nearest polygons, findPath, findStraightPath).
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "bench/Comparison.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"

namespace {

// Each side of a pair gets its own NavScene with the same floor and mesh; RawCrowd and detourPath
// take the Detour mesh out of theirs, so a pair differs in the layer above Detour. westOf and
// goalOf give both crowds the same starts and goals, and queryPairs gives both path loops the same
// ends. Set-up runs before the timed loops, and the pairs reach bench::compare during static
// initialisation.
constexpr int kAgents = 200;
constexpr float kStep = 0.02f;
constexpr int kFramesPerLeg = 300;  // then every agent turns round, so the crowd never comes to rest

// Where agent i starts (west) and where it walks to (east) on a 120 m floor set with pillars.
glm::vec3 westOf(int i) { return {-50.0f + float(i % 10) * 2.0f, 0.0f, -38.0f + float(i / 10) * 4.0f}; }
// The start mirrored through the origin: agent 0 walks from (-50, -38) to (50, 38) and agent 199
// from (-32, 38) to (32, -38), so the streams cross in the middle.
glm::vec3 eastOf(int i) { return {50.0f - float(i % 10) * 2.0f, 0.0f, 38.0f - float(i / 10) * 4.0f}; }
// Frames 0 to 299 give the east end, 300 to 599 the west end, 600 the east end again.
glm::vec3 goalOf(int i, int frame) { return (frame / kFramesPerLeg) % 2 == 0 ? eastOf(i) : westOf(i); }

void box(engine::Scene& scene, glm::vec3 at, glm::vec3 size) {
  engine::GameObject& o = scene.createObject("box");
  o.transform().setPosition(at);
  o.addComponent<engine::BoxCollider>().setSize(size);
}

struct NavScene {
  // Declared before scene, whose constructor takes it; agents holds plain pointers to components
  // that belong to scene.
  engine::Log log;
  engine::Scene scene{log, 1};
  std::vector<engine::NavMeshAgent*> agents;

  explicit NavScene(bool withAgents) {
    log.setEcho(false);
    box(scene, {0, -0.5f, 0}, {120, 1, 120});
    // 81 pillars, 2 m wide with centres 12 m apart, so the gaps between them are 10 m.
    for (int x = -48; x <= 48; x += 12)
      for (int z = -48; z <= 48; z += 12) box(scene, {float(x) + 6.0f, 1.5f, float(z) + 6.0f}, {2, 3, 2});
    engine::NavWorld& nav = engine::NavWorld::of(scene);
    nav.cacheFolder.clear();
    // Comes after the boxes so that the mesh covers the floor and leaves out the pillars.
    nav.buildMesh();
    if (!nav.mesh()) std::abort();
    if (!withAgents) return;
    for (int i = 0; i < kAgents; ++i) {
      engine::GameObject& o = scene.createObject("agent");
      o.transform().setPosition(westOf(i));
      agents.push_back(&o.addComponent<engine::NavMeshAgent>());
      agents.back()->setDestination(goalOf(i, 0));
    }
    scene.step(kStep);  // the agents join the crowd; the frame time is now kStep
  }
};

// The crowd as NavWorld sets it up, with the agents' settings at their defaults.
struct RawCrowd {
  NavScene nav{false};
  dtCrowd* crowd = dtAllocCrowd();

  RawCrowd() {
    dtNavMesh& mesh = engine::NavWorld::of(nav.scene).mesh()->detourMesh();
    if (!crowd->init(engine::NavWorld::kMaxAgents, 2.0f, &mesh)) std::abort();
    // Never attached to an object; it is only read, so a changed default reaches both sides of the
    // comparison.
    const engine::NavMeshAgent defaults;
    dtCrowdAgentParams p{};
    p.radius = defaults.radius;
    p.height = defaults.height;
    p.maxAcceleration = defaults.acceleration;
    p.maxSpeed = defaults.speed;
    p.collisionQueryRange = defaults.radius * 12.0f;
    p.pathOptimizationRange = defaults.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
                    DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 3;
    for (int i = 0; i < kAgents; ++i) {
      const glm::vec3 at = westOf(i);
      // The returned index is dropped: an empty crowd fills its slots in order, so agent i sits at
      // index i, which target relies on.
      crowd->addAgent(&at.x, &p);
      target(i, 0);
    }
    // Matches the step NavScene takes after setting destinations, so both timed loops start one
    // step into the walk.
    crowd->update(kStep, nullptr);
  }
  // Runs before the member nav is destroyed, so the mesh outlives the crowd that points to it.
  ~RawCrowd() { dtFreeCrowd(crowd); }

  void target(int i, int frame) {
    const glm::vec3 goal = goalOf(i, frame);
    const float extents[3] = {engine::NavMesh::kNearHorizontal, engine::NavMesh::kNearVertical, engine::NavMesh::kNearHorizontal};
    dtPolyRef ref = 0;
    float nearest[3];
    // A move target needs a polygon as well as a point. If no polygon lies within the extents, ref
    // stays 0 and requestMoveTarget refuses the request.
    crowd->getNavMeshQuery()->findNearestPoly(&goal.x, extents, crowd->getFilter(0), &ref, nearest);
    crowd->requestMoveTarget(i, ref, nearest);
  }
};

void agentsFrame(benchmark::State& state) {
  NavScene s(true);
  engine::NavWorld& nav = engine::NavWorld::of(s.scene);
  int frame = 0;
  for (auto _ : state) {
    // frame is raised first, so the first turn comes at frame 300, exactly where goalOf switches
    // ends; on other frames no new paths are requested.
    if (++frame % kFramesPerLeg == 0)
      for (int i = 0; i < kAgents; ++i) s.agents[std::size_t(i)]->setDestination(goalOf(i, frame));
    // Called directly instead of scene.step, which keeps the rest of the scene's frame out of the
    // timing.
    nav.frameStep();
  }
}

void crowdUpdate(benchmark::State& state) {
  RawCrowd c;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kFramesPerLeg == 0)
      for (int i = 0; i < kAgents; ++i) c.target(i, frame);
    c.crowd->update(kStep, nullptr);
  }
}

// Deterministic query ends spread over the floor.
std::vector<std::pair<glm::vec3, glm::vec3>> queryPairs() {
  std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
  unsigned seed = 12345;
  const auto next = [&seed] {
    // Unsigned arithmetic wraps, which the generator relies on. Dropping 8 bits leaves 24, which a
    // float holds exactly, so the result lies in [-55, 55), at least 5 m inside the floor's edge.
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / float(1u << 24) * 110.0f - 55.0f;
  };
  for (int i = 0; i < 64; ++i) {
    const glm::vec3 a(next(), 0.0f, next());
    const glm::vec3 b(next(), 0.0f, next());
    pairs.emplace_back(a, b);
  }
  return pairs;
}

void meshPath(benchmark::State& state) {
  NavScene s(false);
  const engine::NavMesh& mesh = *engine::NavWorld::of(s.scene).mesh();
  const auto pairs = queryPairs();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [from, to] = pairs[i++ % pairs.size()];
    auto path = mesh.findPath(from, to);
    benchmark::DoNotOptimize(path.data());
  }
}

void detourPath(benchmark::State& state) {
  NavScene s(false);
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(&engine::NavWorld::of(s.scene).mesh()->detourMesh(), 4096);
  const dtQueryFilter filter;
  const float extents[3] = {engine::NavMesh::kNearHorizontal, engine::NavMesh::kNearVertical, engine::NavMesh::kNearHorizontal};
  const auto pairs = queryPairs();
  std::vector<dtPolyRef> polys(1024);
  std::vector<float> corners(256 * 3);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [from, to] = pairs[i++ % pairs.size()];
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query->findNearestPoly(&from.x, extents, &filter, &startRef, start);
    query->findNearestPoly(&to.x, extents, &filter, &endRef, end);
    int polyCount = 0, cornerCount = 0;
    query->findPath(startRef, endRef, start, end, &filter, polys.data(), &polyCount, 1024);
    // A last polygon other than endRef means a partial path. The end is then moved onto the last
    // polygon reached, so the straight path stays within the corridor; the count check avoids
    // index -1 when no path was found.
    if (polyCount > 0 && polys[std::size_t(polyCount - 1)] != endRef)
      query->closestPointOnPoly(polys[std::size_t(polyCount - 1)], end, end, nullptr);
    // 256 is the corner limit and must match corners, which holds three floats for each.
    query->findStraightPath(start, end, polys.data(), polyCount, corners.data(), nullptr, nullptr, &cornerCount, 256);
    benchmark::DoNotOptimize(cornerCount);
  }
  dtFreeNavMeshQuery(query);
}

const bool registered = [] {
  bench::compare("one frame of 200 NavMeshAgents vs dtCrowd::update", agentsFrame, crowdUpdate, 1.2);
  bench::compare("NavMesh::findPath vs Detour's findPath and straight path", meshPath, detourPath, 1.1);
  return true;
}();

}  // namespace
