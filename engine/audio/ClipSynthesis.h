#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Sample buffers for procedural clips: generators make a buffer, shapers change one in place.
/// Every function is deterministic; noise draws from its own seeded generator.
using Samples = std::vector<float>;
/// Amplitudes of a tone's partials: `harmonics[k]` is the amplitude of partial k + 1.
using Harmonics = std::vector<float>;

/// The number of samples `seconds` take at `sampleRate` (0 for a negative time), as every
/// generator below and mixInto's start count them.
std::size_t sampleCountOf(float seconds, int sampleRate);

/// A tone of `seconds` whose fundamental is rounded to a whole number of periods in that time, so
/// that the buffer loops without a click.
Samples loopedTone(float fundamentalHz, const Harmonics& harmonics, float seconds, int sampleRate);
/// A tone gliding from `startHz` to `endHz` (exponential glide) over `seconds`.
Samples glidingTone(float startHz, float endHz, const Harmonics& harmonics, float seconds,
                    int sampleRate);
/// White noise in [-1, 1] from a generator seeded with `seed`.
Samples whiteNoise(float seconds, int sampleRate, std::uint64_t seed);

/// One-pole low-pass filter at `cutoffHz`, run twice around so that a looping buffer's start and
/// end share the filter state.
void lowPass(Samples& samples, float cutoffHz, int sampleRate);
/// Multiplies by a sine amplitude modulation: 1 - depth + depth * (0.5 + 0.5 sin(2 pi f t)).
/// With a whole number of modulation periods in the buffer, it still loops.
void amplitudeModulate(Samples& samples, float frequencyHz, float depth, int sampleRate);
/// Linear fade-in over `attackSeconds` and fade-out over `releaseSeconds`.
void fade(Samples& samples, float attackSeconds, float releaseSeconds, int sampleRate);
/// Exponential decay with time constant `seconds`.
void decay(Samples& samples, float seconds, int sampleRate);
/// Blends the last `overlap` samples into the start and drops them, so that the shortened buffer
/// loops without a jump. Does nothing unless the buffer is at least twice as long as the overlap.
void crossfadeLoop(Samples& samples, std::size_t overlap);
/// Adds `other` into `samples` from `atSeconds` on, scaled by `gain`; grows `samples` if needed.
void mixInto(Samples& samples, const Samples& other, float atSeconds, float gain, int sampleRate);
/// Scales so that the largest magnitude is `peak` (no change to a silent buffer).
void normalize(Samples& samples, float peak);

}  // namespace engine
