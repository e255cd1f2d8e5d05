#pragma once

#include <functional>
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
  /// The longest time a scenario may name, as --seconds takes it: past it, frame counts would
  /// not fit their counters.
  static constexpr double kMaxSeconds = 1e6;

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

  /// Times and periods in seconds: a finite number in [min, kMaxSeconds].
  std::optional<double> number(const nlohmann::json& j, const std::string& path, double min = 0.0);
  /// A number a float holds (larger magnitudes would turn into infinity).
  std::optional<float> anyNumber(const nlohmann::json& j, const std::string& path);
  /// A whole number in [low, high]; a number past them is refused, never wrapped.
  std::optional<int> wholeNumber(const nlohmann::json& j, const std::string& path, long long low, long long high,
                                 const std::string& expected);
  std::optional<std::string> text(const nlohmann::json& j, const std::string& path);
  std::optional<bool> boolean(const nlohmann::json& j, const std::string& path);
  std::optional<glm::vec3> vector3(const nlohmann::json& j, const std::string& path);
  std::optional<glm::vec2> pair(const nlohmann::json& j, const std::string& path, const std::string& expected);
  /// "Class.field", or "Class" alone when `wholeClass`, checked against the registry.
  std::optional<std::string> fieldName(const nlohmann::json& j, const std::string& path, bool wholeClass);

  // Optional keys of an object `j` at `path`: each returns false after a fault, its own or its
  // reader's, and true when the key is absent.
  /// Reads j[key] with `read` (a reader above that takes a value and a path) into `target`.
  template <class T, class Read>
  bool optional(const nlohmann::json& j, const std::string& key, const std::string& path, T& target, Read read);
  /// Calls `each(name, value, path)` for every entry of j[key], which must be of `type` (else a
  /// fault saying what was `expected`): an object's members, or a list's elements named by their
  /// index. `each` says whether the entry was sound.
  template <class Each>
  bool entries(const nlohmann::json& j, const std::string& key, const std::string& path, nlohmann::json::value_t type,
               const std::string& expected, Each each);

private:
  std::string m_file;
  const engine::BehaviourRegistry& m_registry;
  engine::Log& m_log;
  bool m_ok = true;
};

/// `path` + "/" + `key`, as JSON pointers are written.
std::string childPath(const std::string& path, const std::string& key);
std::string childPath(const std::string& path, std::size_t index);

template <class T, class Read>
bool ScenarioReader::optional(const nlohmann::json& j, const std::string& key, const std::string& path, T& target,
                              Read read) {
  if (!j.contains(key)) return true;
  auto value = std::invoke(read, *this, j[key], childPath(path, key));
  if (!value) return false;
  target = std::move(*value);
  return true;
}

template <class Each>
bool ScenarioReader::entries(const nlohmann::json& j, const std::string& key, const std::string& path,
                             nlohmann::json::value_t type, const std::string& expected, Each each) {
  if (!j.contains(key)) return true;
  const std::string at = childPath(path, key);
  if (j[key].type() != type) {
    error(at, "expected " + expected);
    return false;
  }
  bool ok = true;
  for (const auto& item : j[key].items()) ok = each(item.key(), item.value(), childPath(at, item.key())) && ok;
  return ok;
}

}  // namespace propstorm
