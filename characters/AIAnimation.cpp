#include "characters/AIAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"

namespace characters {

engine::Animation* AIAnimation::animation() const {
  if (auto* own = gameObject().getComponent<engine::Animation>()) return own;
  return gameObject().getComponentInChildren<engine::Animation>();
}

void AIAnimation::prepareClips(const char* once, std::initializer_list<const char*> under) {
  engine::Animation* a = animation();
  if (!a) return;
  a->setWrapMode(engine::WrapMode::Loop);
  if (engine::AnimationState* s = a->state(once)) s->wrapMode = engine::WrapMode::Once;
  for (const char* clip : under)
    if (engine::AnimationState* s = a->state(clip)) s->layer = -1;
  a->stop();
}

void AIAnimation::onStart() { prepareClips("shoot", {"idle", "walk", "run"}); }

void AIAnimation::SetSpeed(float speed) {
  if (engine::Animation* a = animation()) a->crossFade(speed > minimumRunSpeed ? "run" : "idle", 0.3f);
}

void AIAnimation_zomby::onStart() { prepareClips("ZombieAttack", {"ZombieIdleA", "ZombieLimpWalk", "ZombieRun"}); }

void AIAnimation_zomby::SetSpeed(float speed) {
  engine::Animation* a = animation();
  if (!a) return;
  const char* clip = speed > minimumRunSpeed ? "ZombieRun" : speed > 0.0f ? "ZombieLimpWalk" : "ZombieIdleA";
  a->crossFade(clip, 0.3f);
}

}  // namespace characters
