#pragma once

namespace engine {

class Scene;

/// What one picture-quality level draws (see docs/render.md).
struct QualityLevel {
  const char* name;
  /// Scene pictures are drawn at this fraction of the screen's resolution and scaled up.
  float renderScale;
  /// Multisample anti-aliasing samples (0: none); lowered to what the device offers.
  int msaaSamples;
  /// Fraction of each particle system's emission that is emitted.
  float particleFraction;
  /// Shadow map size in texels for the sun's shadows; 0: no shadows.
  int shadowMapSize;
  bool glow;
  bool depthOfField;
  /// Far clipping distance of every camera is multiplied by this.
  float drawDistanceFactor;
};

/// Number of quality levels: 0 (fastest) to 5 (best).
inline constexpr int kQualityLevelCount = 6;
/// Quality level the game starts with before any setting is applied.
inline constexpr int kDefaultQualityLevel = 4;

/// The description of `level`, clamped to 0..kQualityLevelCount − 1.
const QualityLevel& qualityLevel(int level);

/// The picture-quality level of a running game. Kept beside the scene (Scene::extension), so it
/// survives scene loads into the same scene; every change takes effect from the next picture,
/// expensive ones (render targets, shadow maps) included.
class QualitySettings {
public:
  int level() const { return m_level; }
  /// Sets the level, clamped to 0..5.
  void setLevel(int level);
  const QualityLevel& current() const { return qualityLevel(m_level); }

private:
  int m_level = kDefaultQualityLevel;
};

/// The quality settings of `scene`.
QualitySettings& qualitySettings(Scene& scene);

}  // namespace engine
