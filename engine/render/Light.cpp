#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void Light::describe(ClassBuilder<Light>& b) {
  b.field("color", &Light::color).field("intensity", &Light::intensity).field("shadows", &Light::shadows);
}

void Light::onAwake() { renderWorld(scene()).lights.join(*this); }
void Light::onDestroy() { renderWorld(scene()).lights.leave(*this); }

}  // namespace engine
