#include "engine/anim/AnimationClip.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

glm::vec4 blendRotation(const glm::vec4& a, const glm::vec4& b, float t) {
  const glm::quat qa(a.w, a.x, a.y, a.z);
  const glm::quat qb(b.w, b.x, b.y, b.z);
  const glm::quat q = glm::slerp(qa, qb, t);  // glm takes the shorter arc
  return {q.x, q.y, q.z, q.w};
}

}  // namespace

glm::vec4 AnimationTrack::sample(float seconds, std::size_t& cursor) const {
  const std::size_t count = times.size();
  if (count == 1 || seconds <= times.front()) return values.front();
  if (seconds >= times.back()) return values.back();
  if (cursor >= count - 1 || times[cursor] > seconds) cursor = 0;
  // Clips are played forward almost always, so the key after the last one is the likely answer.
  while (times[cursor + 1] < seconds) ++cursor;
  const float t = (seconds - times[cursor]) / (times[cursor + 1] - times[cursor]);
  if (property == TrackProperty::Rotation) return blendRotation(values[cursor], values[cursor + 1], t);
  return values[cursor] + (values[cursor + 1] - values[cursor]) * t;
}

}  // namespace engine
