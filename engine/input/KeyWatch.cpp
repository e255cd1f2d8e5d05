#include "engine/input/KeyWatch.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {

// Seen counts start one short of the current count when the edge belongs to this frame.
bool changed(std::optional<std::uint32_t>& seen, std::uint32_t count, bool edgeThisFrame) {
  if (!seen) seen = count - (edgeThisFrame ? 1u : 0u);
  const bool moved = count != *seen;
  seen = count;
  return moved;
}

}  // namespace

bool KeyWatch::pressed(const InputState& input) {
  return changed(m_presses, input.keyPresses(m_key), input.keyDown(m_key));
}

bool KeyWatch::released(const InputState& input) {
  return changed(m_releases, input.keyReleases(m_key), input.keyUp(m_key));
}

}  // namespace engine
