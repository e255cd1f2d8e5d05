#include "world/Fx_lodka.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "world/Shown.h"

namespace world {

void Fx_lodka::describe(engine::ClassBuilder<Fx_lodka>& c) {
  c.field("LodkaFxWater", &Fx_lodka::LodkaFxWater).field("SoundEngine_Def", &Fx_lodka::SoundEngine_Def);
  c.op("FxWater", &Fx_lodka::FxWater).op("ChangeSpeed", &Fx_lodka::ChangeSpeed);
}

void Fx_lodka::onStart() {
  setShown(LodkaFxWater, false);
  if (auto* source = gameObject().getComponent<engine::AudioSource>()) {
    source->clip = SoundEngine_Def;
    source->loop = true;
    source->volume = 1.0f;
    source->stop();
  }
}

void Fx_lodka::FxWater(bool shown) { setShown(LodkaFxWater, shown); }

void Fx_lodka::ChangeSpeed(float v) {
  if (v <= 0.0f) {
    setShown(LodkaFxWater, false);
    return;
  }
  auto* source = gameObject().getComponent<engine::AudioSource>();
  if (source && !source->isPlaying()) source->play();
  setShown(LodkaFxWater, true);
}

}  // namespace world
