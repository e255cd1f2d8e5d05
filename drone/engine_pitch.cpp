#include "drone/engine_pitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/RenderWorld.h"

namespace drone {

void engine_pitch::describe(engine::ClassBuilder<engine_pitch>&) {}

void engine_pitch::onStart() {
  engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>();
  if (!source) return;
  // A presentation draw: it must not shift the simulation's random stream.
  engine::Random random(engine::presentationSeed(scene(), serial()));
  source->pitch = static_cast<float>(random.range(1, 4));
}

}  // namespace drone
