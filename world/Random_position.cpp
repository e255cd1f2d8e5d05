#include "world/Random_position.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace world {

using R = Random_position;

void R::describe(engine::ClassBuilder<R>& c) {
  c.field("pRandTransform_01", &R::pRandTransform_01).field("pRandTransform_02", &R::pRandTransform_02);
  c.field("pRandTransform_03", &R::pRandTransform_03).field("pRandTransform_04", &R::pRandTransform_04);
  c.field("pRandTransform_05", &R::pRandTransform_05).field("pMaxRand", &R::pMaxRand).field("ifTrigger", &R::ifTrigger);
  c.field("pTransformPosCount", &R::pTransformPosCount);
}

void R::onStart() {
  if (ifTrigger || pMaxRand < 2) return;
  pTransformPosCount = scene().random().range(1, pMaxRand);
  const engine::ObjectHandle* spots[] = {&pRandTransform_01, &pRandTransform_02, &pRandTransform_03, &pRandTransform_04,
                                         &pRandTransform_05};
  if (pTransformPosCount > 5) return;  // only five spots can be named
  if (const engine::GameObject* spot = spots[pTransformPosCount - 1]->get())
    transform().setPosition(spot->transform().position());
}

}  // namespace world
