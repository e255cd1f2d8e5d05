#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/EnumCodecs.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void RenderSettings::describe(ClassBuilder<RenderSettings>& b) {
  b.field("ambientLight", &RenderSettings::ambientLight)
      .field("skyTopColor", &RenderSettings::skyTopColor)
      .field("skyHorizonColor", &RenderSettings::skyHorizonColor)
      .field("skyGroundColor", &RenderSettings::skyGroundColor)
      .field("fog", &RenderSettings::fog)
      .field("fogColor", &RenderSettings::fogColor)
      .field("fogMatchesSky", &RenderSettings::fogMatchesSky)
      .field("fogMode", &RenderSettings::fogMode)
      .field("fogStartDistance", &RenderSettings::fogStartDistance)
      .field("fogEndDistance", &RenderSettings::fogEndDistance)
      .field("fogDensity", &RenderSettings::fogDensity);
}

void RenderSettings::onAwake() { renderWorld(scene()).settings.join(*this); }
void RenderSettings::onDestroy() { renderWorld(scene()).settings.leave(*this); }

RenderSettings* RenderSettings::current(Scene& scene) {
  for (RenderSettings* s : renderWorld(scene).settings)
    if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

RenderSettings& RenderSettings::of(Scene& scene) {
  // A disabled RenderSettings does not count here, so a scene holding only disabled ones gets a
  // new object.
  if (RenderSettings* s = current(scene)) return *s;
  return scene.createObject("RenderSettings").addComponent<RenderSettings>();
}

float RenderSettings::fogFactor(float distance) const {
  if (!fog) return 0.0f;
  const float d = std::max(distance, 0.0f);
  switch (fogMode) {
    case FogMode::Linear: {
      const float span = fogEndDistance - fogStartDistance;
      // An empty or reversed range would divide by zero or turn the ramp over, so fog becomes a
      // hard step at fogEndDistance. With the defaults, 195 m gives (195 − 40) / 310 = 0.5.
      if (span <= 0.0f) return d >= fogEndDistance ? 1.0f : 0.0f;
      return std::clamp((d - fogStartDistance) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
      return 1.0f - std::exp(-std::max(fogDensity, 0.0f) * d);
    case FogMode::ExponentialSquared: {
      const float x = std::max(fogDensity, 0.0f) * d;
      return 1.0f - std::exp(-x * x);
    }
  }
  return 0.0f;
}

}  // namespace engine
