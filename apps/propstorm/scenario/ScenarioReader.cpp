/*
 * Checks single JSON values and converts them to C++ types for the scenario's readers. A failed
 * check goes through error(), which logs the line and clears m_ok; nothing here sets it again, so
 * ok() speaks for everything read so far. Callers extend the path with childPath as they go down,
 * so that a fault names its exact place.
 */
#include "apps/propstorm/scenario/ScenarioReader.h"

#include <algorithm>
#include <cmath>

namespace propstorm {

using nlohmann::json;

std::string childPath(const std::string& path, const std::string& key) { return path + "/" + key; }
std::string childPath(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

void ScenarioReader::error(const std::string& path, const std::string& message) {
  m_log.error(m_file + ": " + (path.empty() ? "/" : path) + ": " + message);
  m_ok = false;
}

// False means only that j is no object and has no keys to look at. Unknown keys are each logged
// and still give true, so callers can read on and must ask ok() in the end.
bool ScenarioReader::keys(const json& j, const std::string& path, std::initializer_list<std::string_view> allowed) {
  if (!j.is_object()) {
    error(path, "expected a JSON object");
    return false;
  }
  for (const auto& item : j.items())
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
      error(childPath(path, item.key()), "unknown key \"" + item.key() + "\"");
  return true;
}

const json* ScenarioReader::required(const json& j, const std::string& key, const std::string& path,
                                     const std::string& expected) {
  // The const operator[] must not be used with an absent key, hence the test first. The pointer
  // leads into j and lasts only as long as the document; a key holding null counts as present.
  if (j.contains(key)) return &j[key];
  error(childPath(path, key), "expected " + expected);
  return nullptr;
}

std::optional<double> ScenarioReader::number(const json& j, const std::string& path, double min) {
  // The type test comes first because get<double>() throws on a text. A document built in code can
  // hold NaN or infinity, which isfinite turns away.
  if (j.is_number() && std::isfinite(j.get<double>()) && j.get<double>() >= min) return j.get<double>();
  error(path, "expected a number of at least " + std::to_string(min));
  return std::nullopt;
}

std::optional<float> ScenarioReader::anyNumber(const json& j, const std::string& path) {
  if (j.is_number() && std::isfinite(j.get<double>())) return j.get<float>();
  error(path, "expected a number");
  return std::nullopt;
}

std::optional<int> ScenarioReader::wholeNumber(const json& j, const std::string& path, long long low, long long high,
                                               const std::string& expected) {
  // 2.0 is refused, being stored as a float. The range is tested before narrowing to int: with 1
  // to 28, 4294967297 is a fault instead of wrapping to 1. Callers must keep low and high within
  // int.
  if (j.is_number_integer() && j.get<long long>() >= low && j.get<long long>() <= high) return j.get<int>();
  error(path, "expected " + expected);
  return std::nullopt;
}

std::optional<std::string> ScenarioReader::text(const json& j, const std::string& path) {
  if (j.is_string()) return j.get<std::string>();
  error(path, "expected a text");
  return std::nullopt;
}

std::optional<bool> ScenarioReader::boolean(const json& j, const std::string& path) {
  if (j.is_boolean()) return j.get<bool>();
  error(path, "expected true or false");
  return std::nullopt;
}

std::optional<glm::vec3> ScenarioReader::vector3(const json& j, const std::string& path) {
  // Array and size are tested before any element is touched; whole numbers and fractions may be
  // mixed.
  if (j.is_array() && j.size() == 3 && std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); }))
    return glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
  error(path, "expected [x, y, z]");
  return std::nullopt;
}

std::optional<glm::vec2> ScenarioReader::pair(const json& j, const std::string& path, const std::string& expected) {
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
    return glm::vec2(j[0].get<float>(), j[1].get<float>());
  error(path, "expected " + expected);
  return std::nullopt;
}

// Splits at the first dot: "Drone.speed" looks up class "Drone", then its field "speed". The text
// is returned whole, so callers split it again.
std::optional<std::string> ScenarioReader::fieldName(const json& j, const std::string& path, bool wholeClass) {
  const std::optional<std::string> name = text(j, path);
  if (!name) return std::nullopt;
  const std::size_t dot = name->find('.');
  if (dot == std::string::npos && !wholeClass) {
    error(path, "expected \"Class.field\"");
    return std::nullopt;
  }
  // Without a dot, substr(0, npos) is the whole text, so a lone class name is looked up by the
  // same line.
  const engine::ClassInfo* info = m_registry.find(name->substr(0, dot));
  if (!info) {
    error(path, "unknown class \"" + name->substr(0, dot) + "\"");
    return std::nullopt;
  }
  // A lone class name has no field to check and passes once its class is known.
  if (dot != std::string::npos && !info->findField(name->substr(dot + 1))) {
    error(path, "unknown setting \"" + name->substr(dot + 1) + "\" of class " + info->name);
    return std::nullopt;
  }
  return name;
}

}  // namespace propstorm
