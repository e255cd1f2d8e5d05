#pragma once

#include <filesystem>

namespace fuzz {

/// A temporary content folder for one fuzzing process: links to every entry of the game's
/// content folder, and an empty "fuzz/" folder for the inputs written as files. Removed (the
/// links, never what they point to) when the process ends.
class FuzzContent {
public:
  FuzzContent();
  ~FuzzContent();
  FuzzContent(const FuzzContent&) = delete;
  FuzzContent& operator=(const FuzzContent&) = delete;

  const std::filesystem::path& root() const { return m_root; }

private:
  std::filesystem::path m_root;
};

}  // namespace fuzz
