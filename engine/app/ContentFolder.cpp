/*
 * Gathers the candidate folders first, then takes the earliest that is a directory, so `tried`
 * lists later candidates even when an earlier one matched.
 */
#include "engine/app/ContentFolder.h"

#include <system_error>

namespace engine {

ContentSearch findContentFolder(const std::filesystem::path& chosen, const std::filesystem::path& executable,
                                const std::filesystem::path& installedRelative) {
  ContentSearch search;
  if (!chosen.empty()) {
    search.tried = {chosen};
  } else if (!executable.empty()) {
    const std::filesystem::path folder = executable.parent_path();
    // Folds `..` without touching the disk: /opt/bin/game with ../share/propstorm gives
    // /opt/share/propstorm.
    search.tried = {(folder / installedRelative).lexically_normal(), folder / "content"};
  }
  for (const std::filesystem::path& candidate : search.tried) {
    std::error_code ec;  // an unreadable parent is one more place without content, not a crash
    if (std::filesystem::is_directory(candidate, ec)) {
      search.found = candidate;
      break;
    }
  }
  return search;
}

std::filesystem::path executablePath() {
  std::error_code ec;
  // Linux's link to the running binary; a failed read becomes an empty path.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

}  // namespace engine
