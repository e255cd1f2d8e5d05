/*
 * Builds a state that starts disabled, at time and weight zero.
 */
#include "engine/anim/AnimationState.h"

namespace engine {

AnimationState::AnimationState(std::string name, AnimationClipPtr clip, WrapMode mode)
    : wrapMode(mode), m_name(std::move(name)), m_clip(std::move(clip)) {}

}  // namespace engine
