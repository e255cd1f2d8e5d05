/*
 * Drives the Animation on the same object from one coroutine, started when the object starts, that
 * fades to a clip, sleeps, then moves to the next until no clips are left. The Animation is looked
 * up once, while its clip count is read again after each wait.
 */
#include "engine/anim/ClipCycler.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void ClipCycler::describe(ClassBuilder<ClipCycler>& c) {
  c.field("first", &ClipCycler::first);
  c.field("firstSeconds", &ClipCycler::firstSeconds);
  c.field("minimumSeconds", &ClipCycler::minimumSeconds);
  c.field("fade", &ClipCycler::fade);
}

void ClipCycler::onStart() { startSequence(cycle()); }

Sequence ClipCycler::cycle() {
  Animation* anim = gameObject().getComponent<Animation>();
  if (!anim || anim->clipCount() == 0) co_return;
  std::size_t next = 0;
  for (std::size_t i = 0; i < anim->clipCount(); ++i)
    if (anim->states()[i]->name() == first) next = i;
  bool firstTurn = true;
  for (;;) {
    // Names are copied out: clips may be added or removed while the sequence waits.
    const std::string name = anim->states()[next]->name();
    const float length = anim->states()[next]->length();
    anim->crossFade(name, fade);
    co_await wait(firstTurn && firstSeconds > 0.0f ? firstSeconds : std::max(length, minimumSeconds));
    firstTurn = false;
    if (anim->clipCount() == 0) co_return;
    // Uses the count after the wait, so the index stays in range: with 3 clips, 2 wraps to 0.
    next = (next + 1) % anim->clipCount();
  }
}

}  // namespace engine
