#pragma once

#include <filesystem>

namespace engine {

/// The game's folder under an XDG base directory: `$<variable>/propstorm`, or
/// `~/<underHome>/propstorm` when the variable is unset or not an absolute path (as the XDG base
/// directory rules say). xdgFolder("XDG_DATA_HOME", ".local/share") holds the save,
/// xdgFolder("XDG_CONFIG_HOME", ".config") the player's settings files.
std::filesystem::path xdgFolder(const char* variable, const char* underHome);

}  // namespace engine
