#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Transform;

/// One clip as an Animation plays it: its place in the clip, speed, wrap mode, weight in the
/// blend and layer. Made by Animation::addClip; reached through Animation::state.
class AnimationState {
public:
  AnimationState(std::string name, AnimationClipPtr clip, WrapMode wrapMode);

  /// The name the clip was added under.
  const std::string& name() const { return m_name; }
  const AnimationClip& clip() const { return *m_clip; }
  /// Seconds of the clip.
  float length() const { return m_clip->length; }

  /// Play position in seconds since the state started, times its speed. It keeps growing past
  /// the length in the looping modes and in ClampForever; Once stops the state at its end.
  float time = 0.0f;
  /// Factor on game time: 2 plays twice as fast, negative values play backwards.
  float speed = 1.0f;
  /// Default: the clip's own mode.
  WrapMode wrapMode = WrapMode::Default;
  /// Share of the blend, 0..1; cross-fades move it over time.
  float weight = 0.0f;
  /// States of a higher layer take their weight first; lower layers get what is left.
  int layer = 0;

  /// Playing (part of the blend, and its time advancing).
  bool enabled() const { return m_enabled; }
  /// Play position as a fraction of the length (1 = one whole clip).
  float normalizedTime() const { return time / m_clip->length; }
  void setNormalizedTime(float fraction) { time = fraction * m_clip->length; }
  /// The wrap mode in effect (the clip's when this state's is Default).
  inline WrapMode effectiveWrapMode() const;
  /// Seconds into the clip that the play position shows, after wrapping.
  inline float sampleTime() const;

private:
  friend class Animation;

  std::string m_name;
  AnimationClipPtr m_clip;
  bool m_enabled = false;
  float m_fadeTarget = 0.0f;  // weight the state is fading to
  float m_fadeRate = 0.0f;    // weight per second of game time; 0: no fade
  bool m_stopWhenFaded = false;
  std::vector<int> m_channelOfTrack;  // per clip track: index into the Animation's channels, -1 unbound
  std::vector<Transform*> m_rotationTargets;  // per clip track: the transform a rotation track turns
  std::vector<std::size_t> m_cursors;  // per clip track: last key found
};

// Asked of every playing state every frame, so inline.
inline WrapMode AnimationState::effectiveWrapMode() const {
  if (wrapMode != WrapMode::Default) return wrapMode;
  return m_clip->wrapMode == WrapMode::Default ? WrapMode::Once : m_clip->wrapMode;
}

inline float AnimationState::sampleTime() const {
  const float length = m_clip->length;
  switch (effectiveWrapMode()) {
    case WrapMode::Loop: {
      // The same as a floored remainder, without the library call (rounding may reach either end).
      const float t = time - length * std::floor(time / length);
      return std::clamp(t, 0.0f, length);
    }
    case WrapMode::PingPong: {
      float t = std::fmod(std::fabs(time), 2.0f * length);
      return t > length ? 2.0f * length - t : t;
    }
    default:
      return std::clamp(time, 0.0f, length);
  }
}

}  // namespace engine
