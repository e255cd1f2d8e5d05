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
  void add(const ObjectHandle& original, const ObjectHandle& copy) {
    m_index.emplace(original, m_pairs.size());
    m_pairs.emplace_back(original, copy);
  }
  /// The copy of `original`, or `original` itself when it was not copied.
  ObjectHandle copyOf(const ObjectHandle& original) const {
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
};

}  // namespace engine
