#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// 64-bit FNV-1a over `bytes` bytes at `data`, going on from `hash` (so parts can be chained):
/// the cache keys and checksums of navigation meshes.
inline std::uint64_t contentHash(const void* data, std::size_t bytes, std::uint64_t hash = 14695981039346656037ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) {
    hash ^= p[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace engine
