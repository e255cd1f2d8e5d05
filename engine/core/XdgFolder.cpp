/*
 * Picks a folder path from the environment, trying the given variable, then HOME, then the user
 * database; it only builds the path and creates nothing on disk.
 */
#include "engine/core/XdgFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

std::filesystem::path xdgFolder(const char* variable, const char* underHome) {
  namespace fs = std::filesystem;
  // An empty variable counts as unset, since an empty path is not absolute.
  if (const char* base = std::getenv(variable); base && fs::path(base).is_absolute()) return fs::path(base) / "propstorm";
  fs::path home;
  if (const char* homeVariable = std::getenv("HOME"); homeVariable && fs::path(homeVariable).is_absolute())
    home = homeVariable;
  else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
    home = user->pw_dir;
  return home / underHome / "propstorm";
}

}  // namespace engine
