#include "engine/core/WebAddress.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>

extern char** environ;

namespace engine {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char prefixChar, char textChar) { return std::tolower(static_cast<unsigned char>(textChar)) == prefixChar; });
}

}  // namespace

bool isWebAddress(std::string_view address) {
  std::size_t scheme = 0;
  if (startsWithNoCase(address, "https://")) scheme = 8;
  else if (startsWithNoCase(address, "http://")) scheme = 7;
  if (scheme == 0 || address.size() == scheme) return false;
  return std::none_of(address.begin(), address.end(),
                      [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

bool openWebAddress(std::string_view address) {
  if (!isWebAddress(address)) return false;
  std::string program = "xdg-open";
  std::string argument(address);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open hands the address to the browser and ends; it is reaped beside the game, so the
  // frame does not wait for it and no finished child is left behind.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
