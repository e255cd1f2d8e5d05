#include "drone/rules/PresentationRules.h"

#include <algorithm>

namespace drone {

namespace {

constexpr float kTiltCap = 60.0f;
constexpr float kWindNoiseFrom = 30.0f;
constexpr float kWindNoiseFull = 65.0f;

}  // namespace

EngineMix engineMix(float t, float yaw, float tilt, int motorClass, float base, bool silent) {
  const float c = std::min(tilt, kTiltCap) * 0.5f;
  const float common = base + (motorClass > 0 ? c / static_cast<float>(motorClass) : 0.0f) + yaw * 0.5f;
  EngineMix mix{.low = {t + common, 1.0f - 0.75f * t},
                .medium = {0.5f * t + common, t < 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f)},
                .high = {0.1f * t + common, 2.0f * (t - 0.5f)}};
  for (ChannelSetting* channel : {&mix.low, &mix.medium, &mix.high})
    channel->volume = silent ? 0.0f : std::clamp(channel->volume, 0.0f, 1.0f);
  return mix;
}

ViewSetup viewSetup(int view) {
  switch (view) {
    case 0: return {70, true, 0.0f, 0.0f};
    case 1: return {65, false, 1.0f, 0.0f};
    case 2: return {30, false, 1.0f, 1.0f};
    default: return {55, false, 1.0f, 1.0f};
  }
}

int nextView(int view) { return view >= 0 && view <= 1 ? view + 1 : 0; }

float flightFieldOfView(int view, int baseFieldOfView, float speedMeasure) {
  const float base = static_cast<float>(baseFieldOfView);
  return view == 0 || view == 1 ? base + speedMeasure / 20.0f : base;
}

bool windNoisePlays(int view, float speedMeasure) { return (view == 0 || view == 1) && speedMeasure > kWindNoiseFrom; }

float windNoiseVolume(float speedMeasure) { return std::clamp(speedMeasure / kWindNoiseFull, 0.0f, 1.0f); }

}  // namespace drone
