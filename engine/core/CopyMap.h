#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

/// Pairs of (original, copy) objects made by one Scene::instantiate, or the handles of objects
/// before and after one Scene::moveIn; the original's handle names its scene too, so references into other scenes are never mistaken for copied
/// objects. Looked up by original in constant time, so that copying n objects that refer to each
/// other costs O(n), not O(n²).
class CopyMap {
public:
  /// Makes room for `count` pairs at once (a scene's worth of objects).
  void reserve(std::size_t count) {
    m_pairs.reserve(count);
    m_index.reserve(count);
  }
  /// Originals of `scene` (which has `slotCount` slots) are then found by their slot in a flat
  /// table instead of by hashing: for a whole scene's objects at once, where most slots are used.
  void indexBySlot(const Scene* scene, std::size_t slotCount) {
    m_slotScene = scene;
    m_bySlot.assign(slotCount, 0);
    m_pairs.reserve(slotCount);
  }
  void add(const ObjectHandle& original, const ObjectHandle& copy) {
    if (original.scene() == m_slotScene && original.id().index < m_bySlot.size())
      m_bySlot[original.id().index] = static_cast<std::uint32_t>(m_pairs.size() + 1);
    else
      m_index.emplace(original, m_pairs.size());
    m_pairs.emplace_back(original, copy);
  }
  /// The copy of `original`, or `original` itself when it was not copied.
  ObjectHandle copyOf(const ObjectHandle& original) const {
    if (original.scene() == m_slotScene && original.id().index < m_bySlot.size()) {
      const std::uint32_t entry = m_bySlot[original.id().index];
      // The slot's pair may name an earlier generation: then the original was not copied.
      return entry != 0 && m_pairs[entry - 1].first == original ? m_pairs[entry - 1].second : original;
    }
    const auto it = m_index.find(original);
    return it == m_index.end() ? original : m_pairs[it->second].second;
  }
  /// The pairs in the order they were added.
  const std::vector<std::pair<ObjectHandle, ObjectHandle>>& pairs() const { return m_pairs; }

private:
  struct HandleHash {
    std::size_t operator()(const ObjectHandle& h) const {
      const std::uint64_t id = (std::uint64_t(h.id().generation) << 32) | h.id().index;
      return std::hash<const void*>{}(h.scene()) ^ std::hash<std::uint64_t>{}(id * 0x9E3779B97F4A7C15ull);
    }
  };

  std::vector<std::pair<ObjectHandle, ObjectHandle>> m_pairs;
  std::unordered_map<ObjectHandle, std::size_t, HandleHash> m_index;
  const Scene* m_slotScene = nullptr;
  std::vector<std::uint32_t> m_bySlot;  // pair position + 1 by the original's slot; 0: none
};

}  // namespace engine
