/*
 * Removes objects after a delay set on them. Two of the classes pass the delay to the object's
 * timed destroy, while the third waits in a sequence because it has to make a replacement at the
 * end.
 */
#include "combat/Autodestruct.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace combat {

void Autodestruct::onStart() { gameObject().destroy(float(TimeDestrucy)); }

void Autodestruct_Sound::onStart() { gameObject().destroy(TimeDestrucy); }

void Autodestruct_ragdoll::describe(engine::ClassBuilder<Autodestruct_ragdoll>& c) {
  c.field("TimeDestrucy", &Autodestruct_ragdoll::TimeDestrucy).field("AfterDestroy", &Autodestruct_ragdoll::AfterDestroy);
}

void Autodestruct_ragdoll::onStart() { startSequence(expire()); }

engine::Sequence Autodestruct_ragdoll::expire() {
  co_await engine::wait(double(TimeDestrucy));
  // An unset AfterDestroy only skips the replacement; the object is removed either way.
  if (const engine::GameObject* next = AfterDestroy.get())
    scene().instantiate(*next, transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), transform().rotation());
  gameObject().destroy();
}

}  // namespace combat
