/*
 * Hashes the settings as one float array; a new setting must be added to it, or cached meshes
 * built with another value would still match.
 */
#include "engine/nav/NavMeshSettings.h"

#include "engine/nav/ContentHash.h"

namespace engine {

std::uint64_t NavMeshSettings::hash() const {
  const float values[] = {agentRadius, agentHeight, agentMaxClimb, agentMaxSlope, cellSize, cellHeight,
                          static_cast<float>(tileSize), regionMinSize, regionMergeSize, edgeMaxLength, edgeMaxError,
                          detailSampleDistance, detailSampleMaxError};
  return contentHash(values, sizeof(values));
}

}  // namespace engine
