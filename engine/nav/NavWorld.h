#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"

class dtCrowd;

namespace engine {

class NavMeshAgent;
class Scene;

/// What building (or loading) a scene's navigation mesh took.
struct NavMeshBuildReport {
  bool fromCache = false;
  double seconds = 0.0;  ///< wall-clock time of the build or the load
  int triangles = 0;  ///< of the static geometry it was made from
  std::int64_t cells = 0;
  int polygons = 0;
  int tiles = 0;
};

/// A scene's navigation: its mesh, made from the static colliders and terrain (through the
/// mesh cache), and the crowd of its agents, moved once per frame after the behaviours' frame
/// step. The scene object outlives scene loads; the mesh goes with the NavMeshSurface that built it.
class NavWorld : public SceneSystem {
public:
  static constexpr int kMaxAgents = 512;

  /// The navigation of `scene`, made and added to its systems on first use.
  static NavWorld& of(Scene& scene);
  NavWorld();
  ~NavWorld() override;

  /// Settings of the next build.
  NavMeshSettings settings;
  /// Where the next build's mesh lies; the whole scene when unset.
  std::optional<NavVolume> volume;
  /// Where built meshes are cached; NavMeshCache::defaultFolder() unless set, empty for none.
  std::filesystem::path cacheFolder;

  /// Builds the mesh of the scene as it is now, or loads it from the cache when the scene's
  /// static geometry and the settings are unchanged, and logs one line with what it took. Agents
  /// move on the new mesh from the next frame.
  const NavMeshBuildReport& buildMesh();
  /// Drops the mesh and the crowd (the scene it was built from is going); agents stand until
  /// the next build.
  void forget();
  /// Grows with every build, so whoever asked for one can tell whether the mesh is still theirs.
  int buildCount() const { return m_buildCount; }
  /// The mesh, or nullptr before a build (or when the scene has no static geometry).
  const NavMesh* mesh() const { return m_mesh.get(); }
  const NavMeshBuildReport& lastBuild() const { return m_report; }

  /// An agent enabled in the scene joins the crowd at the next frame step (and leaves it at once).
  void add(NavMeshAgent& agent);
  void remove(NavMeshAgent& agent);
  /// The crowd's own state, for a benchmark that drives the same crowd directly.
  dtCrowd* crowd() const { return m_crowd; }

  SystemOrder order() const override { return SystemOrder::Navigation; }
  /// Moves the crowd by the frame's game time and writes the agents' poses back. Agents in a
  /// scene without a mesh stand (one warning line says so).
  void frameStep() override;

private:
  Scene* m_scene = nullptr;
  std::unique_ptr<NavMesh> m_mesh;
  dtCrowd* m_crowd = nullptr;
  std::vector<NavMeshAgent*> m_agents;
  NavMeshBuildReport m_report;
  int m_buildCount = 0;
  bool m_crowdFullLogged = false;
  bool m_noMeshLogged = false;
};

}  // namespace engine
