/*
 * Maps a level number to a fixed row of drawing limits and keeps the chosen number with the scene.
 * Both the lookup and setLevel clamp, so a number out of range picks the nearest end.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"

namespace engine {

namespace {

// name, render scale, MSAA, particles, shadow map, glow, depth of field, draw distance
constexpr std::array<QualityLevel, kQualityLevelCount> kLevels{{
    {"Fastest", 0.5f, 0, 0.25f, 0, false, false, 0.5f},
    {"Fast", 0.75f, 0, 0.5f, 0, false, false, 0.7f},
    {"Simple", 1.0f, 0, 0.75f, 0, true, false, 0.85f},
    {"Good", 1.0f, 2, 1.0f, 1024, true, true, 1.0f},
    {"Beautiful", 1.0f, 4, 1.0f, 2048, true, true, 1.0f},
    {"Fantastic", 1.0f, 8, 1.0f, 4096, true, true, 1.0f},
}};

}  // namespace

const QualityLevel& qualityLevel(int level) {
  return kLevels[static_cast<std::size_t>(std::clamp(level, 0, kQualityLevelCount - 1))];
}

// Clamping here too makes level() report the level really in use: 9 is stored as 5.
void QualitySettings::setLevel(int level) { m_level = std::clamp(level, 0, kQualityLevelCount - 1); }

QualitySettings& qualitySettings(Scene& scene) { return scene.extension<QualitySettings>(); }

}  // namespace engine
