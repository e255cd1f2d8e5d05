#include "characters/ZombieVoices.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/StandardClips.h"

namespace characters {

namespace {

constexpr int kRate = engine::kStandardClipSampleRate;

// A throaty voice: a gliding tone rich in partials, roughened by a wobble and breathy noise.
struct Voice {
  float seconds, fromHz, toHz, wobbleHz, breath;
  std::uint64_t seed;
};

engine::Samples voiceSamples(const Voice& v) {
  engine::Samples s = engine::glidingTone(v.fromHz, v.toHz, {1.0f, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f}, v.seconds, kRate);
  engine::normalize(s, 1.0f);
  engine::amplitudeModulate(s, v.wobbleHz, 0.45f, kRate);
  engine::Samples air = engine::whiteNoise(v.seconds, kRate, v.seed);
  engine::lowPass(air, 900.0f, kRate);
  engine::normalize(air, 1.0f);
  engine::mixInto(s, air, 0.0f, v.breath, kRate);
  engine::lowPass(s, 2500.0f, kRate);
  engine::fade(s, 0.06f, v.seconds * 0.4f, kRate);
  return s;
}

void add(engine::AudioClipLibrary& clips, const char* name, engine::AudioClip::Maker make, float seconds) {
  clips.add(std::make_shared<engine::AudioClip>(name, kRate, engine::sampleCountOf(seconds, kRate),
                                                [make = std::move(make)] {
                                                  engine::Samples s = make();
                                                  engine::normalize(s, 0.9f);
                                                  return s;
                                                }));
}

void addVoice(engine::AudioClipLibrary& clips, const char* name, Voice v) {
  add(clips, name, [v] { return voiceSamples(v); }, v.seconds);
}

}  // namespace

void addZombieVoices(engine::Scene& scene) {
  engine::AudioClipLibrary& clips = engine::AudioScene::of(scene).clips();
  if (clips.find("zombie_moan")) return;
  addVoice(clips, "zombie_moan", {1.6f, 105.0f, 80.0f, 3.0f, 0.35f, 81});
  addVoice(clips, "zombie_pain", {0.45f, 320.0f, 170.0f, 11.0f, 0.25f, 82});
  addVoice(clips, "zombie_growl", {0.9f, 85.0f, 125.0f, 17.0f, 0.6f, 83});
  addVoice(clips, "zombie_attack", {0.6f, 160.0f, 230.0f, 8.0f, 0.5f, 84});
  addVoice(clips, "zombie_death", {1.8f, 150.0f, 48.0f, 4.0f, 0.4f, 85});
  static constexpr Voice kCry{0.7f, 260.0f, 110.0f, 14.0f, 0.3f, 86};
  add(clips, "zombie_crushed", [] {
        // The thump of the car first, the cry under it.
        engine::Samples thump = engine::whiteNoise(kCry.seconds, kRate, 87);
        engine::lowPass(thump, 300.0f, kRate);
        engine::decay(thump, 0.08f, kRate);
        engine::normalize(thump, 1.0f);
        engine::mixInto(thump, voiceSamples(kCry), 0.0f, 0.8f, kRate);
        return thump;
      }, kCry.seconds);
}

}  // namespace characters
