#pragma once

#include <deque>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderList.h"

namespace engine {

template <class T>
class ClassBuilder;

/// One recorded point of a trail, in world space.
struct TrailPoint {
  glm::vec3 position{0.0f};
  double time = 0.0;  ///< game time it was recorded, seconds
};

/// A ribbon behind its moving object that fades out over `time` seconds. Points are recorded in
/// its frame step in game time, with or without a window.
class TrailRenderer : public Behaviour, public RenderListed {
public:
  /// Seconds a point of the trail lives; 0 or less: no trail.
  float time = 1.0f;
  /// Width at the object in metres; the ribbon narrows to nothing at its end.
  float width = 0.3f;
  /// [r, g, b, a] in 0..1 at the object; alpha fades to 0 at the end.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 0.8f};
  /// Metres the object moves before a new point is recorded.
  float minVertexDistance = 0.1f;
  /// Records new points; the ones recorded still fade out when off.
  bool emitting = true;

  static void describe(ClassBuilder<TrailRenderer>& builder);

  /// Drops every point.
  void clear() { m_points.clear(); }
  /// Recorded points, oldest first; the object's current position follows the last one.
  const std::deque<TrailPoint>& points() const { return m_points; }

protected:
  void onAwake() override;
  void onFrame() override;
  void onDestroy() override;

private:
  std::deque<TrailPoint> m_points;
};

}  // namespace engine
