#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/BehaviourRegistry.h"

namespace propstorm {

/// Reads the values of one scenario file and writes each fault as one error line naming the
/// file and the JSON path. Every reader returns nothing after a fault, and the file is not run
/// once any fault was found.
class ScenarioReader {
public:
  ScenarioReader(std::string file, const engine::BehaviourRegistry& registry, engine::Log& log)
      : m_file(std::move(file)), m_registry(registry), m_log(log) {}

  const std::string& file() const { return m_file; }
  const engine::BehaviourRegistry& registry() const { return m_registry; }
  bool ok() const { return m_ok; }
  void error(const std::string& path, const std::string& message);

  /// `j` is an object whose keys are all among `allowed`; unknown keys are faults.
  bool keys(const nlohmann::json& j, const std::string& path, std::initializer_list<std::string_view> allowed);
  /// j[key], or a fault saying what was expected when it is absent.
  const nlohmann::json* required(const nlohmann::json& j, const std::string& key, const std::string& path,
                                 const std::string& expected);

  std::optional<double> number(const nlohmann::json& j, const std::string& path, double min = 0.0);
  std::optional<float> anyNumber(const nlohmann::json& j, const std::string& path);
  std::optional<int> wholeNumber(const nlohmann::json& j, const std::string& path, long long low, long long high,
                                 const std::string& expected);
  std::optional<std::string> text(const nlohmann::json& j, const std::string& path);
  std::optional<bool> boolean(const nlohmann::json& j, const std::string& path);
  std::optional<glm::vec3> vector3(const nlohmann::json& j, const std::string& path);
  std::optional<glm::vec2> pair(const nlohmann::json& j, const std::string& path, const std::string& expected);
  /// "Class.field", or "Class" alone when `wholeClass`, checked against the registry.
  std::optional<std::string> fieldName(const nlohmann::json& j, const std::string& path, bool wholeClass);

private:
  std::string m_file;
  const engine::BehaviourRegistry& m_registry;
  engine::Log& m_log;
  bool m_ok = true;
};

/// `path` + "/" + `key`, as JSON pointers are written.
std::string childPath(const std::string& path, const std::string& key);
std::string childPath(const std::string& path, std::size_t index);

}  // namespace propstorm
