#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

/// Reads scene and prefab files (JSON, see docs/scene-files.md). A file with any fault (bad
/// JSON, unknown class or setting, wrong type, dangling reference, broken prefab) is not loaded:
/// each fault is logged as one error line naming the file and the JSON path, and the scene is
/// left as it was.
class SceneFiles {
public:
  /// The most objects one scene, or all prefab templates together, may hold.
  static constexpr std::size_t kMaxObjects = 100000;

  /// `contentRoot` is the folder that file names are relative to.
  SceneFiles(const BehaviourRegistry& registry, std::filesystem::path contentRoot, Log& log);
  ~SceneFiles();

  /// Adds the objects of a scene file to `scene`; false (and nothing added) on any fault.
  bool load(Scene& scene, const std::string& file);
  /// Adds the objects described by already parsed JSON; `file` names it in error lines.
  bool load(Scene& scene, const nlohmann::json& document, const std::string& file);
  /// Builds the objects of a parsed scene file into a new template scene (nothing in it runs),
  /// to be moved into a live scene with Scene::moveIn; nullptr after faults.
  std::unique_ptr<Scene> stage(const nlohmann::json& document, const std::string& file);
  /// The template object of a prefab file, loaded once and kept; nullptr after faults.
  const GameObject* prefab(const std::string& file);

  const std::filesystem::path& contentRoot() const { return m_contentRoot; }
  const BehaviourRegistry& registry() const { return m_registry; }
  /// Reads and parses a JSON file of the content folder; on failure logs one line and
  /// returns a discarded value.
  nlohmann::json readJson(const std::string& file);

private:
  class Builder;

  const BehaviourRegistry& m_registry;
  std::filesystem::path m_contentRoot;
  Log& m_log;
  Scene m_templates;  // holds prefab templates; nothing in it ever runs
  std::map<std::string, ObjectHandle> m_prefabs;
  std::set<std::string> m_failedPrefabs;
  std::set<std::string> m_loadingPrefabs;  // to catch a prefab that contains itself
};

}  // namespace engine
