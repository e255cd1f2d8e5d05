#pragma once

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

/// Builds the navigation mesh of `geometry` tile by tile (tiles on up to `threads` threads; the
/// result does not depend on how many). Empty geometry gives a mesh without tiles.
NavMeshData buildNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings, int threads = 4);

}  // namespace engine
