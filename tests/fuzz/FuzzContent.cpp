#include "tests/fuzz/FuzzContent.h"

#include <unistd.h>

#include <string>

namespace fuzz {

namespace fs = std::filesystem;

FuzzContent::FuzzContent()
    : m_root(fs::temp_directory_path() / ("propstorm-fuzz-" + std::to_string(::getpid()))) {
  fs::create_directories(m_root / "fuzz");
  for (const fs::directory_entry& entry : fs::directory_iterator(PROPSTORM_SOURCE_CONTENT))
    fs::create_symlink(entry.path(), m_root / entry.path().filename());
}

FuzzContent::~FuzzContent() {
  std::error_code ec;
  fs::remove_all(m_root, ec);  // removes the links themselves, not what they point to
}

}  // namespace fuzz
