#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// The outcome of looking for the game's content folder.
struct ContentSearch {
  /// The folder found, or empty.
  std::filesystem::path found;
  /// Every place looked at, in order, for the line that says none was there.
  std::vector<std::filesystem::path> tried;
};

/// Looks for the content folder: `chosen` alone when not empty (from --content or
/// PROPSTORM_CONTENT); otherwise `<folder of executable>/<installedRelative>` (an installed game,
/// bin/ beside share/propstorm/), then `<folder of executable>/content` (a build tree, or an
/// unpacked archive that keeps the folder beside the program).
ContentSearch findContentFolder(const std::filesystem::path& chosen, const std::filesystem::path& executable,
                                const std::filesystem::path& installedRelative);

/// The running program's own file, or empty where the system does not tell.
std::filesystem::path executablePath();

}  // namespace engine
