#include "engine/scene/ContentName.h"

namespace engine {

std::optional<std::string> contentNameProblem(std::string_view name) {
  if (name.empty()) return "the file name is empty";
  if (name.find('\0') != std::string_view::npos) return "the file name holds a NUL character";
  if (name.front() == '/') return "\"" + std::string(name) + "\" is not inside the content folder (an absolute path)";
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t slash = name.find('/', start);
    if (slash == std::string_view::npos) slash = name.size();
    if (name.substr(start, slash - start) == "..")
      return "\"" + std::string(name) + "\" is not inside the content folder (it goes through \"..\")";
    start = slash + 1;
  }
  return std::nullopt;
}

}  // namespace engine
