#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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
/// keys (rotations along the shorter arc) and hold the first and last key outside them.
struct AnimationTrack {
  /// Names from the animated object down to the target ("Hips/Spine/Head"); empty: the root.
  std::string path;
  TrackProperty property = TrackProperty::Rotation;
  /// Key times in seconds, strictly increasing, at least one.
  std::vector<float> times;
  /// One value per key (vec3 properties leave w at 0).
  std::vector<glm::vec4> values;

  /// The value at `seconds`. `cursor` is the key found last time; a caller that samples forward
  /// in time passes the same cursor back, so the search starts where it left off.
  glm::vec4 sample(float seconds, std::size_t& cursor) const;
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

}  // namespace engine
