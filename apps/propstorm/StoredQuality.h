#pragma once

namespace engine {
class Scene;
class Store;
}  // namespace engine

namespace propstorm {

/// Sets the scene's picture-quality level to the player's choice kept under "QualityImg" (the
/// first-run value on a fresh save); an unknown value leaves the level as it is. The settings
/// panels apply later changes themselves, as the player moves their slider.
void applyStoredQuality(const engine::Store& store, engine::Scene& scene);

}  // namespace propstorm
