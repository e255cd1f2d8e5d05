/*
 * Scatters trees, rocks and bushes over a ring by drawing random spots and rejecting those that
 * break the rules. One random source feeds everything in sequence, first the groves, then the
 * attempts for each prop. Accepted props join a list that later attempts must keep their spacing
 * from, so the order of kinds and of draws decides the result.
 */
#include "world/ScatterPlan.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"

namespace world {

namespace {

constexpr int kAttemptsPerProp = 12;
constexpr float kSolitaryTreeShare = 0.25f;  // trees drawn anywhere in the ring, not in a grove
constexpr float kBushInGroveShare = 0.7f;

class Planner {
public:
  Planner(const ScatterRules& rules, const GroundProbe& probe) : m_rules(rules), m_probe(probe), m_random(rules.seed) {
    // 120 trees give 10 groves; the floor of 1 leaves grovePoint() something to index even without
    // trees.
    const int groves = std::max(1, rules.treeCount / 12);
    // Braces fix the order of the draws, centre before radius; as plain function arguments the
    // order would be unspecified and could change the layout for a given seed.
    for (int g = 0; g < groves; ++g) m_groves.push_back({ringPoint(), m_random.range(12.0f, 28.0f)});
  }

  void add(PropKind kind, int count) {
    for (int n = 0; n < count; ++n)
      for (int attempt = 0; attempt < kAttemptsPerProp; ++attempt)
        if (tryPlace(kind)) break;
  }

  // Empties the planner's list, which the spacing test relies on, so call it last.
  std::vector<PropPlacement> take() { return std::move(m_props); }

private:
  struct Grove {
    glm::vec2 center;
    float radius;
  };

  glm::vec2 ringPoint() {
    const float angle = m_random.range(0.0f, glm::two_pi<float>());
    // With radii 80 and 280 the draw runs from 6400 to 78400; its middle, 42400, gives r of about
    // 206, not 180.
    const float inner = m_rules.clearRadius * m_rules.clearRadius, outer = m_rules.radius * m_rules.radius;
    // Uniform over the ring's area, not over its radius.
    const float r = std::sqrt(m_random.range(std::min(inner, outer), outer));
    return m_rules.center + r * glm::vec2(std::cos(angle), std::sin(angle));
  }

  glm::vec2 grovePoint() {
    const Grove& grove = m_groves[std::size_t(m_random.range(0, int(m_groves.size())))];
    return grove.center + m_random.insideUnitCircle() * grove.radius;
  }

  // `height` is filled in only once the distance tests pass, so it means nothing after an early
  // false.
  bool allowed(glm::vec2 at, float& height) const {
    const float r = glm::distance(at, m_rules.center);
    // Grove points need this test too, since a grove centred near the ring's edge reaches past it.
    if (r < m_rules.clearRadius || r > m_rules.radius) return false;
    for (const glm::vec3& circle : m_rules.keepOut)
      if (glm::distance(at, glm::vec2(circle.x, circle.y)) < circle.z) return false;
    for (const PropPlacement& other : m_props)
      if (glm::distance(at, glm::vec2(other.position.x, other.position.z)) < m_rules.spacing) return false;
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    m_probe(at.x, at.y, height, normal);
    if (height < m_rules.dryHeight) return false;
    // The unit normal's y is the cosine of the slope, so 0.866 means 30 degrees. Without the
    // clamp, rounding just above 1 would make acos return NaN, and the comparison would reject
    // level ground.
    return glm::degrees(std::acos(std::clamp(normal.y, -1.0f, 1.0f))) <= m_rules.maxSlope;
  }

  bool tryPlace(PropKind kind) {
    // Every attempt draws the same number of values whatever it finds, so a rejected spot never
    // shifts the draws of the props after it differently from one run to the next.
    const bool inGrove = m_random.value() >= (kind == PropKind::Tree ? kSolitaryTreeShare : 1.0f - kBushInGroveShare);
    const glm::vec2 grove = grovePoint();
    const glm::vec2 ring = ringPoint();
    const glm::vec2 at = (kind == PropKind::Rock || !inGrove) ? ring : grove;
    PropPlacement prop;
    prop.kind = kind;
    prop.yaw = m_random.range(0.0f, 360.0f);
    prop.seed = m_random.range(0, 1 << 20);
    const float a = m_random.range(0.0f, 1.0f), b = m_random.range(0.0f, 1.0f), c = m_random.range(0.0f, 1.0f);
    switch (kind) {
      case PropKind::Tree: {
        const float h = m_rules.treeHeight.x + (m_rules.treeHeight.y - m_rules.treeHeight.x) * a;
        const float w = h * (0.36f + 0.14f * b);
        prop.size = {w, h, w};
        break;
      }
      case PropKind::Rock: {
        const float s = 0.8f + 2.4f * a * a;  // mostly small, now and then a boulder
        prop.size = {s * (1.0f + 0.6f * b), s * (0.6f + 0.4f * c), s * (1.0f + 0.4f * b)};
        break;
      }
      case PropKind::Bush: {
        const float w = 1.5f + 1.5f * a;
        prop.size = {w, 0.8f + 0.8f * b, w * (0.8f + 0.4f * c)};
        break;
      }
    }
    float height = 0.0f;
    if (!allowed(at, height)) return false;
    prop.position = {at.x, height, at.y};
    m_props.push_back(prop);
    return true;
  }

  // Both references must outlive the planner.
  const ScatterRules& m_rules;
  const GroundProbe& m_probe;
  engine::Random m_random;
  std::vector<Grove> m_groves;
  std::vector<PropPlacement> m_props;
};

}  // namespace

std::vector<PropPlacement> planScatter(const ScatterRules& rules, const GroundProbe& probe) {
  Planner planner(rules, probe);
  planner.add(PropKind::Tree, rules.treeCount);
  planner.add(PropKind::Rock, rules.rockCount);
  planner.add(PropKind::Bush, rules.bushCount);
  return planner.take();
}

}  // namespace world
