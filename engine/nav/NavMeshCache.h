#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/nav/NavMeshData.h"

namespace engine {

/// Built navigation meshes kept on disk between runs, one file per key in a folder of their
/// own. The key is made from the scene's content, so a changed scene simply misses. A file
/// that can't be read back whole is a miss too (and gets overwritten by the next store).
class NavMeshCache {
public:
  /// Meshes of scenes that changed (or of older builds) are never asked for again: the folder
  /// keeps this many of the most recently stored.
  static constexpr std::size_t kKeptMeshes = 16;

  explicit NavMeshCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  /// `$XDG_CACHE_HOME/propstorm/navmesh`, or `~/.cache/propstorm/navmesh` when that is unset or
  /// not an absolute path; empty when neither can be found (then nothing is cached).
  static std::filesystem::path defaultFolder();

  /// The mesh stored under `key`, or nothing; `problem` tells why a file that exists was not used.
  std::optional<NavMeshData> load(std::uint64_t key, std::string* problem = nullptr) const;
  /// Stores `data` under `key` (through a temporary file, so a reader never sees half a mesh)
  /// and removes the oldest meshes beyond kKeptMeshes; false with `problem` set when it can't be
  /// written.
  bool store(std::uint64_t key, const NavMeshData& data, std::string* problem = nullptr) const;
  /// The file for `key`: its name is the key in hexadecimal, nothing else.
  std::filesystem::path fileFor(std::uint64_t key) const;

  const std::filesystem::path& folder() const { return m_folder; }

private:
  void removeOldest(const std::filesystem::path& justStored) const;

  std::filesystem::path m_folder;
};

}  // namespace engine
