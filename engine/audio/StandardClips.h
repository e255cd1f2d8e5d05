#pragma once

#include "engine/audio/AudioClipLibrary.h"

namespace engine {

/// Sample rate of the synthesised clips, Hz.
inline constexpr int kStandardClipSampleRate = 22050;

/// The game's own sounds, synthesised in code and the same on every run and machine: engine
/// tones "engine_low", "engine_medium", "engine_high" (loops of whole periods), "engine_start"
/// and "engine_stop" whines, "radio_noise" and "wind_noise" (loops), the clicks
/// "click_button_down", "click_deselect", "click_slider", "click_part_view", the hits
/// "hit_light" and "hit_heavy", the alerts "alert_low_battery" and "alert_crash", and the
/// chimes "coin" and "bonus". docs/audio.md describes each.
AudioClipLibrary makeStandardClips();

}  // namespace engine
