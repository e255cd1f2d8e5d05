#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

/// Where a chain of contentHash or wordHash parts starts (FNV-1a's offset basis).
constexpr std::uint64_t kHashStart = 14695981039346656037ull;

/// 64-bit FNV-1a over `bytes` bytes at `data`, going on from `hash` (so parts can be chained).
inline std::uint64_t contentHash(const void* data, std::size_t bytes, std::uint64_t hash = kHashStart) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) {
    hash ^= p[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

/// Multiply-xor over 8-byte words, going on from `hash`: for hundreds of kilobytes (a height
/// field, a mesh, a cached navigation mesh), which byte by byte take about as long as the work
/// they stand for. Each step is one to one, so a single changed word always changes the result:
/// the cache keys and checksums of navigation meshes.
inline std::uint64_t wordHash(const void* data, std::size_t bytes, std::uint64_t hash = kHashStart) {
  const auto step = [&hash](std::uint64_t word) {
    hash ^= word;
    hash *= 1099511628211ull;
    hash ^= hash >> 29;
  };
  const auto* p = static_cast<const unsigned char*>(data);
  for (; bytes >= 8; p += 8, bytes -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    step(word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, p, bytes);
  step(tail ^ (std::uint64_t(bytes) << 56));
  return hash;
}

}  // namespace engine
