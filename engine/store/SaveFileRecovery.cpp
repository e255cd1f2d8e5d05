#include "engine/store/SaveFileRecovery.h"

#include <fcntl.h>
#include <stdio.h>

#include <array>
#include <cerrno>
#include <ctime>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The database and the files SQLite keeps beside it; a journal or log moved without its database
// would be replayed into whatever database next takes the name.
constexpr std::array<const char*, 4> kSuffixes = {"", "-journal", "-wal", "-shm"};

// The size of an SQLite database header; every save is at least that long.
constexpr std::uintmax_t kHeaderBytes = 100;

// ".damaged-<yyyymmdd-hhmmss>" in UTC.
std::string damagedSuffix(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, ".damaged-%Y%m%d-%H%M%S", &utc);
  return text;
}

bool takenName(const fs::path& path) {
  std::error_code ec;
  // symlink_status: a dangling link still takes the name.
  return fs::exists(fs::symlink_status(path, ec));
}

bool nameIsFree(const fs::path& base) {
  for (const char* suffix : kSuffixes)
    if (takenName(SaveFileRecovery::companion(base, suffix))) return false;
  return true;
}

}  // namespace

fs::path SaveFileRecovery::companion(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

std::error_code SaveFileRecovery::renameNoReplace(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
  // File systems without the flag get a check first; the gap between the two is all they lose.
  if (takenName(to)) return std::make_error_code(std::errc::file_exists);
  if (::rename(from.c_str(), to.c_str()) == 0) return {};
  return {errno, std::generic_category()};
}

std::optional<std::string> SaveFileRecovery::problemBeforeOpen(const fs::path& file) {
  std::error_code ec;
  if (!takenName(file)) {
    for (const char* suffix : {"-wal", "-journal"})
      if (takenName(companion(file, suffix))) return std::string("a ") + suffix + " file with no database beside it";
    return std::nullopt;
  }
  // SQLite accepts an empty file as an empty database, but a save is never empty: a fresh one is
  // complete before it takes the save's name, so an empty one was cut short by something else.
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const auto size = fs::file_size(file, ec);
  if (ec) return std::nullopt;
  if (size == 0) return "the file is empty";
  // SQLite takes a file shorter than its 100-byte header for an empty database and would write
  // over it; a save that short was cut off.
  if (size < kHeaderBytes) return "the file is cut short at " + std::to_string(size) + " bytes";
  return std::nullopt;
}

MovedAside SaveFileRecovery::moveAside(const fs::path& file, std::chrono::system_clock::time_point now) {
  fs::path base = file;
  base += damagedSuffix(now);
  fs::path target = base;
  for (int n = 2; !nameIsFree(target); ++n) {
    target = base;
    target += "-";
    target += std::to_string(n);
  }

  MovedAside result;
  // The database goes first: if a later move fails, what stays behind is a stray log, which the next
  // start recognises as damage again rather than mistaking it for a healthy save.
  for (const char* suffix : kSuffixes) {
    const fs::path from = companion(file, suffix);
    if (!takenName(from)) continue;
    const fs::path to = companion(target, suffix);
    if (const std::error_code ec = renameNoReplace(from, to)) {
      result.error = "could not move " + from.string() + " to " + to.string() + ": " + ec.message();
      return result;
    }
    if (result.to.empty()) result.to = to;
  }
  if (result.to.empty()) result.error = "there was nothing to move at " + file.string();
  return result;
}

}  // namespace engine
