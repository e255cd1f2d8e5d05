#include "combat/CombatSounds.h"

#include <memory>
#include <utility>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/StandardClips.h"

namespace combat {

namespace {

constexpr int kRate = engine::kStandardClipSampleRate;

engine::Samples noiseBurst(float seconds, float cutoffHz, float decaySeconds, std::uint64_t seed) {
  engine::Samples s = engine::whiteNoise(seconds, kRate, seed);
  engine::lowPass(s, cutoffHz, kRate);
  engine::decay(s, decaySeconds, kRate);
  engine::fade(s, 0.002f, 0.05f, kRate);
  // Levelled last, because the filter and the decay before it change the loudness.
  engine::normalize(s, 0.95f);
  return s;
}

// A clip whose samples are made when a device first plays it; the noise burst each starts with
// is its longest part, so it gives the length.
void addClip(engine::AudioClipLibrary& clips, const char* name, float seconds, engine::AudioClip::Maker make) {
  clips.add(std::make_shared<engine::AudioClip>(name, kRate, engine::sampleCountOf(seconds, kRate), std::move(make)));
}

}  // namespace

void addCombatClips(engine::Scene& scene) {
  engine::AudioClipLibrary& clips = engine::AudioScene::of(scene).clips();
  if (clips.find("explosion")) return;
  addClip(clips, "explosion", 1.6f, [] {
    engine::Samples boom = noiseBurst(1.6f, 420.0f, 0.45f, 61);
    engine::mixInto(boom, engine::glidingTone(70.0f, 35.0f, {1.0f, 0.4f}, 0.8f, kRate), 0.0f, 0.6f, kRate);
    engine::normalize(boom, 0.95f);
    return boom;
  });
  addClip(clips, "gun_shot", 0.12f, [] { return noiseBurst(0.12f, 3000.0f, 0.03f, 62); });
  addClip(clips, "rocket_launch", 0.7f, [] {
    engine::Samples hiss = noiseBurst(0.7f, 2200.0f, 0.5f, 63);
    engine::mixInto(hiss, engine::glidingTone(300.0f, 900.0f, {1.0f, 0.3f}, 0.5f, kRate), 0.0f, 0.3f, kRate);
    engine::normalize(hiss, 0.9f);
    return hiss;
  });
}

}  // namespace combat
