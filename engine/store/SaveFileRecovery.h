#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

/// Where a damaged save file went, or why it could not be moved.
struct MovedAside {
  std::filesystem::path to;  ///< new path of the save file; empty when nothing was moved
  std::string error;         ///< empty on success
};

/// The file-system side of damaged save files: the damage visible without opening the database,
/// and moving a damaged file with its "-journal", "-wal" and "-shm" companions out of the way. Never
/// deletes or overwrites anything.
class SaveFileRecovery {
public:
  /// The path `file` + `suffix`, as SQLite names its companions ("-journal", "-wal", "-shm").
  static std::filesystem::path companion(const std::filesystem::path& file, const char* suffix);

  /// Renames `from` to `to` unless `to` exists (then fails with file_exists); never replaces a file.
  static std::error_code renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

  /// Why `file` is damaged judging by the files alone (an empty file, a "-wal" or "-journal" with no
  /// database beside it), or nullopt when there is nothing to see without opening it.
  static std::optional<std::string> problemBeforeOpen(const std::filesystem::path& file);

  /// Moves `file` and whichever of its companions exist to
  /// `<file>.damaged-<yyyymmdd-hhmmss of now in UTC>`, adding "-2", "-3", ... until no file of that
  /// name or its companions' names exists. The companions keep their suffix after the new name.
  static MovedAside moveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now);
};

}  // namespace engine
