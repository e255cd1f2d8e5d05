#include "world/WorldSounds.h"

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/StandardClips.h"

namespace world {

namespace {

constexpr int kRate = engine::kStandardClipSampleRate;

void addLazy(engine::AudioClipLibrary& clips, const char* name, float seconds, engine::AudioClip::Maker make) {
  clips.add(std::make_shared<engine::AudioClip>(name, kRate, engine::sampleCountOf(seconds, kRate), std::move(make)));
}

// A far explosion: a dark noise burst rolling out over `seconds`, with a falling thump under it.
engine::Samples blast(float seconds, float cutoffHz, float thumpHz, std::uint64_t seed) {
  engine::Samples s = engine::whiteNoise(seconds, kRate, seed);
  engine::lowPass(s, cutoffHz, kRate);
  engine::normalize(s, 1.0f);
  engine::decay(s, seconds * 0.3f, kRate);
  engine::Samples thump = engine::glidingTone(thumpHz, thumpHz * 0.45f, {1.0f, 0.35f}, seconds * 0.6f, kRate);
  engine::decay(thump, seconds * 0.2f, kRate);
  engine::mixInto(s, thump, 0.0f, 0.7f, kRate);
  s.resize(engine::sampleCountOf(seconds, kRate));
  engine::fade(s, 0.004f, seconds * 0.3f, kRate);
  engine::normalize(s, 0.95f);
  return s;
}

// Air rushing past: band-limited noise that swells and fades again, its pitch set by the player.
engine::Samples whoosh() {
  constexpr float kSeconds = 0.6f;
  engine::Samples s = engine::whiteNoise(kSeconds, kRate, 71);
  engine::lowPass(s, 2500.0f, kRate);
  engine::Samples low = s;
  engine::lowPass(low, 350.0f, kRate);
  engine::mixInto(s, low, 0.0f, -1.0f, kRate);
  engine::normalize(s, 1.0f);
  engine::fade(s, 0.25f, 0.35f, kRate);
  engine::normalize(s, 0.9f);
  return s;
}

// A struck piano string: a bright tone whose upper partials die away first.
engine::Samples pianoChord() {
  constexpr float kSeconds = 2.0f;
  engine::Samples out;
  for (const float hz : {261.6f, 329.6f, 392.0f}) {  // C major
    engine::Samples note = engine::loopedTone(hz, {1.0f, 0.5f, 0.3f, 0.15f, 0.08f}, kSeconds, kRate);
    engine::decay(note, 0.6f, kRate);
    engine::mixInto(out, note, 0.0f, 1.0f, kRate);
  }
  engine::fade(out, 0.003f, 0.3f, kRate);
  engine::normalize(out, 0.9f);
  return out;
}

}  // namespace

void addWorldClips(engine::Scene& scene) {
  engine::AudioClipLibrary& clips = engine::AudioScene::of(scene).clips();
  if (clips.find("whoosh")) return;
  addLazy(clips, "blast_1", 1.8f, [] { return blast(1.8f, 500.0f, 60.0f, 81); });
  addLazy(clips, "blast_2", 2.6f, [] { return blast(2.6f, 380.0f, 45.0f, 82); });
  addLazy(clips, "blast_3", 3.4f, [] { return blast(3.4f, 300.0f, 38.0f, 83); });
  addLazy(clips, "whoosh", 0.6f, whoosh);
  addLazy(clips, "piano_chord", 2.0f, pianoChord);
}

}  // namespace world
