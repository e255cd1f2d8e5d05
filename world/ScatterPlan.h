#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace world {

/// What a scatter puts down.
enum class PropKind { Tree, Rock, Bush };

/// One prop of a scatter, in world space: standing on the ground at `position`, `size` the box it
/// fills (metres: crown width, height, depth), turned `yaw` degrees about +Y, `seed` varying its
/// shape.
struct PropPlacement {
  PropKind kind = PropKind::Tree;
  glm::vec3 position{0.0f};
  glm::vec3 size{1.0f};
  float yaw = 0.0f;
  int seed = 0;
};

/// Where and how many props a scatter draws, all distances in metres.
struct ScatterRules {
  std::uint32_t seed = 1;
  glm::vec2 center{0.0f, 0.0f};  ///< world x, z of the middle of the scattered ring
  float clearRadius = 80.0f;     ///< nothing within this distance of the centre
  float radius = 280.0f;         ///< nothing beyond it
  int treeCount = 120;
  int rockCount = 40;
  int bushCount = 40;
  glm::vec2 treeHeight{6.0f, 13.0f};  ///< smallest and largest tree
  float maxSlope = 30.0f;             ///< steepest ground a prop stands on, degrees
  float dryHeight = 0.3f;             ///< lowest ground a prop stands on (keeps the lake clear)
  float spacing = 3.0f;               ///< least distance between two props
  std::vector<glm::vec3> keepOut;     ///< circles kept clear: world x, z and radius
};

/// The ground below world (x, z): its height in metres and its upward unit normal.
using GroundProbe = std::function<void(float x, float z, float& height, glm::vec3& normal)>;

/// Draws the props of `rules` on the ground `probe` describes: trees grouped in loose groves,
/// rocks and bushes between them. A pure function of the rules (its own random source, never the
/// scene's). A spot that fails the rules is drawn again a bounded number of times, so a crowded
/// area yields fewer props rather than an endless search.
std::vector<PropPlacement> planScatter(const ScatterRules& rules, const GroundProbe& probe);

}  // namespace world
