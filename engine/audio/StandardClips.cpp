#include "engine/audio/StandardClips.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/ClipSynthesis.h"

namespace engine {
namespace {

constexpr int kRate = kStandardClipSampleRate;

// A clip's length, known from its arguments, and how to make its samples when a device first
// plays it.
struct Recipe {
  std::size_t samples;
  std::function<Samples()> make;
};

std::size_t samplesOf(float seconds) { return sampleCountOf(seconds, kRate); }

void add(AudioClipLibrary& library, const char* name, Recipe recipe, float peak) {
  library.add(std::make_shared<AudioClip>(name, kRate, recipe.samples, [make = std::move(recipe.make), peak] {
    Samples samples = make();
    normalize(samples, peak);
    return samples;
  }));
}

// Noise of exactly `seconds` that loops: made longer, filtered, then its tail folded into its head.
Samples loopedNoise(float seconds, float cutoffHz, std::uint64_t seed) {
  constexpr float kOverlap = 0.05f;
  Samples noise = whiteNoise(seconds + kOverlap, kRate, seed);
  lowPass(noise, cutoffHz, kRate);
  // Whatever the rounding of the two lengths, the loop comes out exactly `seconds` long, as the
  // tones it is mixed with.
  crossfadeLoop(noise, noise.size() - samplesOf(seconds));
  return noise;
}

// A motor: a buzzing tone, a beat from the propellers and some air, one second round.
Recipe engineTone(float hz, Harmonics harmonics, float beatHz, float airCutoffHz, std::uint64_t seed) {
  return {samplesOf(1.0f), [=] {
            Samples tone = loopedTone(hz, harmonics, 1.0f, kRate);
            normalize(tone, 1.0f);
            amplitudeModulate(tone, beatHz, 0.25f, kRate);
            Samples air = loopedNoise(1.0f, airCutoffHz, seed);
            normalize(air, 1.0f);
            mixInto(tone, air, 0.0f, 0.12f, kRate);
            return tone;
          }};
}

Samples pingSamples(float hz, const Harmonics& harmonics, float seconds, float decaySeconds) {
  Samples s = loopedTone(hz, harmonics, seconds, kRate);
  decay(s, decaySeconds, kRate);
  fade(s, 0.002f, 0.01f, kRate);
  return s;
}

Recipe ping(float hz, Harmonics harmonics, float seconds, float decaySeconds) {
  return {samplesOf(seconds), [=] { return pingSamples(hz, harmonics, seconds, decaySeconds); }};
}

Recipe glide(float fromHz, float toHz, Harmonics harmonics, float seconds, float attack, float release) {
  return {samplesOf(seconds), [=] {
            Samples s = glidingTone(fromHz, toHz, harmonics, seconds, kRate);
            fade(s, attack, release, kRate);
            return s;
          }};
}

Recipe hit(float seconds, float noiseCutoffHz, float thumpFromHz, float thumpToHz, std::uint64_t seed) {
  return {samplesOf(seconds), [=] {
            Samples noise = whiteNoise(seconds, kRate, seed);
            lowPass(noise, noiseCutoffHz, kRate);
            normalize(noise, 1.0f);
            decay(noise, seconds * 0.2f, kRate);
            Samples thump = glidingTone(thumpFromHz, thumpToHz, {1.0f, 0.3f}, seconds, kRate);
            decay(thump, seconds * 0.35f, kRate);
            mixInto(noise, thump, 0.0f, 0.8f, kRate);
            fade(noise, 0.001f, 0.02f, kRate);
            return noise;
          }};
}

// When each of `count` notes `step` apart is struck, in seconds.
std::vector<float> strikeTimes(std::size_t count, float step) {
  std::vector<float> times;
  float at = 0.0f;
  for (std::size_t i = 0; i < count; ++i, at += step) times.push_back(at);
  return times;
}

// Sounds of `soundSamples` struck at `times` end with the last one.
std::size_t struckLength(const std::vector<float>& times, std::size_t soundSamples) {
  return times.empty() ? 0 : samplesOf(times.back()) + soundSamples;
}

// Notes struck one after another, each ringing out.
Recipe chime(std::vector<float> notesHz, float step, float ring) {
  const std::vector<float> times = strikeTimes(notesHz.size(), step);
  return {struckLength(times, samplesOf(ring * 3.0f)), [=] {
            Samples out;
            for (std::size_t i = 0; i < notesHz.size(); ++i)
              mixInto(out, pingSamples(notesHz[i], {1.0f, 0.25f, 0.1f}, ring * 3.0f, ring), times[i], 1.0f, kRate);
            return out;
          }};
}

Recipe beeps(float hz, int count, float length, float every) {
  std::vector<float> times;
  for (int i = 0; i < count; ++i) times.push_back(every * static_cast<float>(i));
  return {struckLength(times, samplesOf(length)), [=] {
            Samples out;
            Samples beep = loopedTone(hz, {1.0f, 0.0f, 0.3f}, length, kRate);
            fade(beep, 0.005f, 0.02f, kRate);
            for (float at : times) mixInto(out, beep, at, 1.0f, kRate);
            return out;
          }};
}

// Radio hiss: a band of noise (what a low pass keeps, less what a lower one keeps).
Recipe radioHiss() {
  return {samplesOf(2.0f), [] {
            Samples radio = loopedNoise(2.0f, 4000.0f, 21);
            Samples rumble = radio;
            lowPass(rumble, 300.0f, kRate);
            mixInto(radio, rumble, 0.0f, -1.0f, kRate);
            return radio;
          }};
}

// Wind: dark noise swelling once over its three seconds, so the swell loops too.
Recipe wind() {
  return {samplesOf(3.0f), [] {
            Samples wind = loopedNoise(3.0f, 400.0f, 22);
            lowPass(wind, 400.0f, kRate);
            amplitudeModulate(wind, 1.0f / 3.0f, 0.4f, kRate);
            return wind;
          }};
}

// The menu's music: four bars of a slow arpeggio over a soft bass (A minor, F, C, G), the rings of
// the last notes folded into the first bar so that it loops.
Recipe menuMusic() {
  constexpr float kBar = 2.0f, kStep = 0.25f;
  const std::size_t loopLength = samplesOf(4 * kBar);
  return {loopLength, [=] {
            const float chords[4][4] = {{220.0f, 261.6f, 329.6f, 440.0f},
                                        {174.6f, 220.0f, 261.6f, 349.2f},
                                        {196.0f, 261.6f, 329.6f, 392.0f},
                                        {196.0f, 246.9f, 293.7f, 392.0f}};
            Samples out;
            for (int bar = 0; bar < 4; ++bar) {
              const float start = kBar * static_cast<float>(bar);
              Samples bass = loopedTone(chords[bar][0] / 2.0f, {1.0f, 0.3f}, kBar, kRate);
              fade(bass, 0.3f, 0.4f, kRate);
              mixInto(out, bass, start, 0.35f, kRate);
              for (int note = 0; note < 8; ++note) {
                const int index = note < 4 ? note : 7 - note;  // up and down again
                mixInto(out, pingSamples(chords[bar][index] * 2.0f, {1.0f, 0.2f, 0.05f}, 0.9f, 0.3f),
                        start + kStep * static_cast<float>(note), 0.5f, kRate);
              }
            }
            if (out.size() > loopLength) crossfadeLoop(out, out.size() - loopLength);
            out.resize(loopLength);
            return out;
          }};
}

// A crowd cheering: a roar of voiced noise that swells and dies away, voices rising through it.
Recipe crowdCheer() {
  constexpr float kSeconds = 3.5f;
  return {samplesOf(kSeconds), [] {
            Samples roar = whiteNoise(kSeconds, kRate, 41);
            lowPass(roar, 1400.0f, kRate);
            Samples rumble = roar;
            lowPass(rumble, 250.0f, kRate);
            mixInto(roar, rumble, 0.0f, -1.0f, kRate);
            normalize(roar, 1.0f);
            amplitudeModulate(roar, 5.0f, 0.3f, kRate);
            constexpr float kVoicesHz[] = {210.0f, 260.0f, 305.0f, 340.0f, 395.0f, 450.0f};
            float at = 0.1f;
            for (float hz : kVoicesHz) {
              Samples voice = glidingTone(hz, hz * 1.35f, {1.0f, 0.6f, 0.4f, 0.25f}, 1.4f, kRate);
              fade(voice, 0.15f, 0.6f, kRate);
              mixInto(roar, voice, at, 0.12f, kRate);
              at += 0.23f;
            }
            roar.resize(samplesOf(kSeconds));
            fade(roar, 0.25f, 1.2f, kRate);
            return roar;
          }};
}

// Applause: a dozen pairs of hands, each clapping at a steady pace of its own, one short burst
// of bright noise per clap, so the claps drift in and out of step as in a real crowd.
Recipe crowdClap() {
  constexpr float kSeconds = 3.5f;
  return {samplesOf(kSeconds), [] {
            Samples out(samplesOf(kSeconds), 0.0f);
            for (int hands = 0; hands < 12; ++hands) {
              Samples clap = whiteNoise(0.03f, kRate, 50 + static_cast<std::uint64_t>(hands));
              lowPass(clap, 5000.0f, kRate);
              decay(clap, 0.006f, kRate);
              const float every = 0.21f + 0.013f * static_cast<float>(hands);
              const float gain = 0.6f + 0.04f * static_cast<float>(hands * 5 % 10);
              for (float at = 0.037f * static_cast<float>(hands * 7 % 12); at < kSeconds - 0.1f; at += every)
                mixInto(out, clap, at, gain, kRate);
            }
            out.resize(samplesOf(kSeconds));
            fade(out, 0.1f, 1.0f, kRate);
            return out;
          }};
}

}  // namespace

AudioClipLibrary makeStandardClips() {
  AudioClipLibrary library;
  add(library, "engine_low", engineTone(110.0f, {1.0f, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f}, 12.0f, 900.0f, 11), 0.8f);
  add(library, "engine_medium", engineTone(220.0f, {1.0f, 0.5f, 0.35f, 0.2f, 0.1f}, 20.0f, 1800.0f, 12), 0.8f);
  add(library, "engine_high", engineTone(440.0f, {1.0f, 0.3f, 0.15f, 0.08f}, 30.0f, 3500.0f, 13), 0.7f);
  add(library, "engine_start", glide(80.0f, 440.0f, {1.0f, 0.5f, 0.25f}, 1.2f, 0.05f, 0.3f), 0.8f);
  add(library, "engine_stop", glide(440.0f, 60.0f, {1.0f, 0.5f, 0.25f}, 1.5f, 0.01f, 0.6f), 0.8f);

  add(library, "radio_noise", radioHiss(), 0.6f);
  add(library, "wind_noise", wind(), 0.7f);

  add(library, "click_button_down", ping(1800.0f, {1.0f, 0.3f}, 0.04f, 0.008f), 0.7f);
  add(library, "click_deselect", ping(1200.0f, {1.0f, 0.3f}, 0.05f, 0.01f), 0.7f);
  add(library, "click_slider", ping(3000.0f, {1.0f}, 0.025f, 0.004f), 0.5f);
  add(library, "click_part_view", glide(600.0f, 1200.0f, {1.0f, 0.2f}, 0.12f, 0.003f, 0.08f), 0.7f);

  add(library, "hit_light", hit(0.25f, 2000.0f, 180.0f, 120.0f, 31), 0.8f);
  add(library, "hit_heavy", hit(0.6f, 900.0f, 90.0f, 40.0f, 32), 0.95f);

  add(library, "alert_low_battery", beeps(880.0f, 3, 0.12f, 0.2f), 0.7f);
  add(library, "alert_crash", glide(660.0f, 220.0f, {1.0f, 0.0f, 0.33f, 0.0f, 0.2f}, 0.8f, 0.005f, 0.2f), 0.8f);

  add(library, "coin", chime({1318.5f, 1760.0f}, 0.08f, 0.15f), 0.7f);
  add(library, "bonus", chime({1046.5f, 1318.5f, 1568.0f, 2093.0f}, 0.07f, 0.2f), 0.7f);

  // Race signals: countdown tick, start horn, medal fanfare, failure, gate passed.
  add(library, "race_tick", ping(880.0f, {1.0f, 0.4f}, 0.12f, 0.02f), 0.8f);
  add(library, "race_start", beeps(1320.0f, 1, 0.6f, 0.6f), 0.8f);
  add(library, "race_award", chime({784.0f, 987.8f, 1174.7f, 1568.0f}, 0.12f, 0.5f), 0.8f);
  add(library, "race_fail", glide(440.0f, 110.0f, {1.0f, 0.5f, 0.3f}, 0.9f, 0.01f, 0.3f), 0.8f);
  add(library, "race_checkpoint", chime({1568.0f, 2093.0f}, 0.05f, 0.12f), 0.7f);

  add(library, "menu_music", menuMusic(), 0.6f);
  // Spectators: the cheer and the applause of a crowd beside a gate.
  add(library, "crowd_cheer", crowdCheer(), 0.8f);
  add(library, "crowd_clap", crowdClap(), 0.8f);
  return library;
}

}  // namespace engine
