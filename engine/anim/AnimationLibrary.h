#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"

namespace engine {

/// Clip and controller files of the content folder (formats in docs/anim.md), read on first use
/// and kept. A clip is named by a reference "FILE#CLIP" ("anim/human.json#walk"). The game
/// provides one library to its scenes (Scene::provide<AnimationLibrary>).
///
/// A file with faults yields nothing: each fault is one error line naming the file and the JSON
/// path, written once however often the file is asked for.
class AnimationLibrary {
public:
  AnimationLibrary(std::filesystem::path contentRoot, Log& log);

  /// Every clip of a file in file order; empty when the file can't be read or has faults.
  const std::vector<AnimationClipPtr>& clipsOf(const std::string& file);
  /// The clip a reference names, or nullptr (one error line per unknown reference).
  AnimationClipPtr find(std::string_view reference);
  /// The state machine of a controller file, or nullptr when it can't be read or has faults.
  AnimatorControllerPtr controller(const std::string& file);

  /// Reads clips from parsed JSON; `file` names it in error lines and resolves "#CLIP" sources.
  /// Returns the clips, or an empty list after faults.
  std::vector<AnimationClipPtr> parse(const nlohmann::json& document, const std::string& file);

private:
  class Parser;

  // The parsed file, or a discarded value after one error line.
  nlohmann::json readDocument(const std::string& file);

  std::filesystem::path m_contentRoot;
  Log& m_log;
  std::map<std::string, std::vector<AnimationClipPtr>, std::less<>> m_files;
  std::map<std::string, AnimatorControllerPtr, std::less<>> m_controllers;
  std::set<std::string, std::less<>> m_loading;  // to catch files whose sources go round in a circle
  std::set<std::string, std::less<>> m_reported;
};

}  // namespace engine
