#include "characters/AIAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"

namespace characters {

engine::Animation* AIAnimation::animation() const {
  if (auto* own = gameObject().getComponent<engine::Animation>()) return own;
  return gameObject().getComponentInChildren<engine::Animation>();
}

void AIAnimation::onStart() {
  engine::Animation* a = animation();
  if (!a) return;
  a->setWrapMode(engine::WrapMode::Loop);
  if (engine::AnimationState* shoot = a->state("shoot")) shoot->wrapMode = engine::WrapMode::Once;
  for (const char* under : {"idle", "walk", "run"})
    if (engine::AnimationState* s = a->state(under)) s->layer = -1;
  a->stop();
}

void AIAnimation::SetSpeed(float speed) {
  if (engine::Animation* a = animation()) a->crossFade(speed > minimumRunSpeed ? "run" : "idle", 0.3f);
}

}  // namespace characters
