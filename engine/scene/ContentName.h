#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Why `name` may not name a file of the content folder, or nullopt when it may. Content names
/// are relative paths that stay inside the folder ("prefabs/drone.json"): never absolute, never
/// through "..", never empty or holding a NUL. Names come from files a player may have edited
/// or downloaded, so they must not reach the rest of the file system.
std::optional<std::string> contentNameProblem(std::string_view name);

}  // namespace engine
