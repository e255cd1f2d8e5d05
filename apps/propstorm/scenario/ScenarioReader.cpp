#include "apps/propstorm/scenario/ScenarioReader.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/JsonNumber.h"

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
  if (j.is_number() && j.get<double>() >= min && j.get<double>() <= kMaxSeconds) return j.get<double>();
  error(path, "expected a number from " + engine::floatJson(static_cast<float>(min)).dump() + " to 1e6");
  return std::nullopt;
}

std::optional<float> ScenarioReader::anyNumber(const json& j, const std::string& path) {
  if (const std::optional<float> v = engine::floatNumber(j)) return v;
  error(path, "expected a number within the range of a float");
  return std::nullopt;
}

std::optional<int> ScenarioReader::wholeNumber(const json& j, const std::string& path, long long low, long long high,
                                               const std::string& expected) {
  if (const std::optional<int> v = engine::wholeNumber<int>(j); v && *v >= low && *v <= high) return v;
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

namespace {

// The N floats of a list of exactly N numbers that floats hold, or nothing.
template <int N>
std::optional<glm::vec<N, float>> floats(const json& j) {
  if (!j.is_array() || j.size() != N) return std::nullopt;
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) {
    const std::optional<float> f = engine::floatNumber(j[static_cast<std::size_t>(i)]);
    if (!f) return std::nullopt;
    v[i] = *f;
  }
  return v;
}

}  // namespace

std::optional<glm::vec3> ScenarioReader::vector3(const json& j, const std::string& path) {
  if (const auto v = floats<3>(j)) return v;
  error(path, "expected [x, y, z], numbers within the range of a float");
  return std::nullopt;
}

std::optional<glm::vec2> ScenarioReader::pair(const json& j, const std::string& path, const std::string& expected) {
  if (const auto v = floats<2>(j)) return v;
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
