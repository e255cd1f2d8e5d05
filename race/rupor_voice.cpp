#include "race/rupor_voice.h"

#include "engine/app/Game.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace race {

void rupor_voice::describe(engine::ClassBuilder<rupor_voice>& c) {
  c.field("vStart", &rupor_voice::vStart).field("vExcel", &rupor_voice::vExcel);
  c.field("vChoice", &rupor_voice::vChoice).field("vLastLap", &rupor_voice::vLastLap);
  c.op("rupor_say", &rupor_voice::rupor_say);
}

void rupor_voice::onAwake() {
  // The voices join the clips the scene's sound sources play from (the game's own library is made
  // there on first use, so it is not a service of the scene).
  const engine::Game* game = scene().service<engine::Game>();
  if (!game) return;
  engine::AudioClipLibrary& library = engine::AudioScene::of(scene()).clips();
  for (const std::string* clip : {&vStart, &vExcel, &vChoice, &vLastLap})
    if (!clip->empty() && !library.find(*clip))
      library.add(engine::readWavFile(game->options().contentRoot / "sounds" / (*clip + ".wav"), *clip, scene().log()));
}

void rupor_voice::play(const std::string& clip) {
  m_last = clip;
  if (engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>()) {
    source->clip = clip;
    source->play();
  }
}

// The clip is taken by value because the sequence outlives the call: m_last may change during the
// wait, yet the clip chosen at the request is what plays.
engine::Sequence rupor_voice::later(std::string clip) {
  co_await engine::wait(1.0);
  play(clip);
}

void rupor_voice::rupor_say(int say) {
  switch (say) {
    case 1: play(vStart); break;
    case 3: startSequence(later(vExcel)); break;
    case 4: play(vChoice); break;
    case 5: play(vLastLap); break;
    case 0:
    case 2: startSequence(later(m_last)); break;
    default: play(m_last); break;
  }
}

}  // namespace race
