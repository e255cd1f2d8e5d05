#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationState::AnimationState(std::string name, AnimationClipPtr clip, WrapMode mode)
    : wrapMode(mode), m_name(std::move(name)), m_clip(std::move(clip)) {}

WrapMode AnimationState::effectiveWrapMode() const {
  if (wrapMode != WrapMode::Default) return wrapMode;
  return m_clip->wrapMode == WrapMode::Default ? WrapMode::Once : m_clip->wrapMode;
}

float AnimationState::sampleTime() const {
  const float length = m_clip->length;
  switch (effectiveWrapMode()) {
    case WrapMode::Loop: {
      const float t = std::fmod(time, length);
      return t < 0.0f ? t + length : t;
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
