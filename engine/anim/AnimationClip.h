#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// What a clip does when its play position passes its end. Default means "the clip's own mode"
/// on a state, and Once on a clip.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

/// The property of an object that a track animates.
enum class TrackProperty {
  Position,  ///< local position, metres
  Rotation,  ///< local rotation, a unit quaternion stored as (x, y, z, w)
  Scale,     ///< local scale
  Color,     ///< the MeshRenderer's material colour, [r, g, b, a]
};

/// Keyframes of one property of one object below the animated root. Values are linear between
/// keys and hold the first and last key outside them.
struct AnimationTrack {
  /// Names from the animated object down to the target ("Hips/Spine/Head"); empty: the root.
  std::string path;
  TrackProperty property = TrackProperty::Rotation;
  /// A value at a time in seconds (vec3 properties leave w at 0), and how fast it changes per
  /// second up to the next key (set by computeSlopes; 0 on the last key).
  struct Key {
    float time = 0.0f;
    glm::vec4 value{0.0f};
    glm::vec4 slope{0.0f};
  };
  /// At least one, in strictly increasing time. Successive rotation keys lie in the same half of
  /// the quaternion sphere, so that interpolating them takes the shorter arc.
  std::vector<Key> keys;

  /// Sets every key's slope from the keys' times and values; called once the keys are in place,
  /// so that sampling is one multiply-add with no division.
  void computeSlopes() {
    for (std::size_t k = 0; k + 1 < keys.size(); ++k)
      keys[k].slope = (keys[k + 1].value - keys[k].value) / (keys[k + 1].time - keys[k].time);
    if (!keys.empty()) keys.back().slope = glm::vec4(0.0f);
  }

  /// The value at `seconds`. `cursor` is the key found last time; a caller that samples forward
  /// in time passes the same cursor back, so the search starts where it left off. A rotation
  /// between keys is interpolated linearly and comes back unnormalised (a little short of 1):
  /// keys of a body's clip lie close together, where this differs from a spherical
  /// interpolation by a fraction of a degree at a fraction of the cost.
  [[gnu::always_inline]] inline glm::vec4 sample(float seconds, std::size_t& cursor) const;
};

/// A named clip: keyframe tracks over `length` seconds and the wrap mode it plays with unless its
/// state sets another.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Sampled for every joint of every body each frame, so it is inline.
inline glm::vec4 AnimationTrack::sample(float seconds, std::size_t& cursor) const {
  const std::size_t count = keys.size();
  // Played forward frame by frame, the time mostly falls between the same two keys as last time.
  if (cursor + 1 >= count || keys[cursor].time > seconds || keys[cursor + 1].time < seconds) {
    if (count == 1 || seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    if (cursor + 1 >= count || keys[cursor].time > seconds) cursor = 0;
    while (keys[cursor + 1].time < seconds) ++cursor;
  }
  const Key& a = keys[cursor];
  return a.value + a.slope * (seconds - a.time);
}

}  // namespace engine
