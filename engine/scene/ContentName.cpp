#include "engine/scene/ContentName.h"

namespace engine {
namespace {

// "\"name\" is not inside the content folder (why)"; appended piece by piece, since gcc 12 at -O3
// takes "text" + std::string for an overlapping copy (-Wrestrict).
std::string outside(std::string_view name, std::string_view why) {
  std::string text = "\"";
  text.append(name).append("\" is not inside the content folder (").append(why).append(")");
  return text;
}

}  // namespace

std::optional<std::string> contentNameProblem(std::string_view name) {
  if (name.empty()) return "the file name is empty";
  if (name.find('\0') != std::string_view::npos) return "the file name holds a NUL character";
  if (name.front() == '/') return outside(name, "an absolute path");
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t slash = name.find('/', start);
    if (slash == std::string_view::npos) slash = name.size();
    if (name.substr(start, slash - start) == "..") return outside(name, "it goes through \"..\"");
    start = slash + 1;
  }
  return std::nullopt;
}

}  // namespace engine
