/*
 * Plays the finish show as one timed sequence: the child list is taken after the first wait, and
 * every bang goes through the same audio source.
 */
#include "race/Fireshow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace race {

void Fireshow::describe(engine::ClassBuilder<Fireshow>& c) {
  c.field("aSource", &Fireshow::aSource).field("bang", &Fireshow::bang);
  c.op("Start_FireShow", &Fireshow::Start_FireShow);
}

engine::Sequence Fireshow::Start_FireShow() {
  co_await engine::wait(0.5);
  const auto fireworks = gameObject().children();
  for (engine::GameObject* firework : fireworks) {
    // A child without a particle effect still gets its bang, if a source is set, and its 0.3 s
    // slot.
    if (engine::ParticleSystem* effect = firework->getComponent<engine::ParticleSystem>()) effect->play();
    engine::GameObject* source = aSource.get();
    if (engine::AudioSource* sound = source ? source->getComponent<engine::AudioSource>() : nullptr) {
      sound->pitch = m_pitch.range(0.8f, 1.2f);
      sound->playOneShot(bang);
    }
    co_await engine::wait(0.3);
  }
}

}  // namespace race
