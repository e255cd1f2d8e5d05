#include "apps/propstorm/scenario/Scenario.h"

#include <algorithm>
#include <limits>

#include "apps/propstorm/scenario/ScenarioReader.h"
#include "engine/scene/JsonFile.h"

namespace propstorm {
namespace {

using nlohmann::json;

// Reads one timeline event as the one action type whose key it holds. Its keys must be "at",
// that action's key and the action's own keys.
template <class... Events>
std::optional<TimelineEvent> readAction(ScenarioReader& r, const json& j, const std::string& path,
                                        std::variant<Events...>* /*which*/) {
  // The fold adds 1 for each action key present: {"at": 1, "axis": "X", "button": "Y"} gives 2 and
  // is a fault, as is an event with none.
  const int actions = (int(j.contains(Events::kAction)) + ...);
  if (actions != 1) {
    std::string names;
    ((names += (names.empty() ? "\"" : ", \"") + std::string(Events::kAction) + "\""), ...);
    r.error(path, "expected exactly one of " + names);
    return std::nullopt;
  }
  std::optional<TimelineEvent> read;
  const auto tryOne = [&]<class E>(E*) {
    if (!j.contains(E::kAction)) return;
    for (const auto& item : j.items())
      if (item.key() != "at" && item.key() != E::kAction &&
          std::find(E::kKeys.begin(), E::kKeys.end(), item.key()) == E::kKeys.end())
        r.error(childPath(path, item.key()), "unknown key \"" + item.key() + "\" for \"" + std::string(E::kAction) + "\"");
    // An unknown key does not stop the read, so faults in the values are logged in the same pass.
    if (std::optional<E> e = E::read(r, j, path)) read = std::move(*e);
  };
  (tryOne(static_cast<Events*>(nullptr)), ...);
  return read;
}

void readTimeline(ScenarioReader& r, const json& items, Scenario& s) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string path = childPath("/timeline", i);
    const json& j = items[i];
    if (!j.is_object()) {
      r.error(path, "expected a JSON object");
      continue;
    }
    const json* at = r.required(j, "at", path, "the time of the event in seconds");
    const auto time = at ? r.number(*at, childPath(path, "at")) : std::nullopt;
    // The null pointer only carries the variant's type list for deduction. The action is read even
    // when the time is bad, so faults in both get logged.
    auto event = readAction(r, j, path, static_cast<TimelineEvent*>(nullptr));
    // The path is stored now because sorting moves entries away from their index in the file.
    if (time && event) s.timeline.push_back({*time, path, std::move(*event)});
  }
  // Stable, so that equal times keep the file's order: times 2, 1, 2 come out as items 1, 0, 2.
  std::stable_sort(s.timeline.begin(), s.timeline.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
}

}  // namespace

std::optional<Scenario> parseScenario(const json& document, const std::string& file,
                                      const engine::BehaviourRegistry& registry, engine::Log& log) {
  ScenarioReader r(file, registry, log);
  Scenario s;
  s.file = file;
  if (!r.keys(document, "", {"description", "scene", "seed", "frameTime", "seconds", "store", "coins", "parts", "timeline", "probes",
                           "stateHash"}))
    return std::nullopt;
  const json* scene = r.required(document, "scene", "", "the index of the scene to load");
  if (const auto index = scene ? r.wholeNumber(*scene, "/scene", 0, std::numeric_limits<int>::max(),
                                               "the index of the scene to load")
                               : std::nullopt)
    s.scene = *index;
  if (document.contains("seed")) {
    const json& seed = document["seed"];
    if (seed.is_number_unsigned() || (seed.is_number_integer() && seed.get<std::int64_t>() >= 0))
      s.seed = seed.get<std::uint64_t>();
    else
      r.error("/seed", "expected a whole number of at least 0");
  }
  if (document.contains("frameTime")) {
    const auto t = r.number(document["frameTime"], "/frameTime", 1e-4);
    if (t && *t > 1.0) r.error("/frameTime", "expected a number from 0.0001 to 1");
    else if (t) s.frameTime = static_cast<float>(*t);
  }
  if (document.contains("seconds"))
    if (const auto t = r.number(document["seconds"], "/seconds")) s.seconds = *t;
  if (document.contains("store"))
    if (auto store = StoreEvent::read(r, document, "")) s.store = std::move(*store);
  if (auto inventory = InventoryPreset::read(r, document)) s.inventory = std::move(*inventory);
  if (document.contains("timeline")) {
    if (document["timeline"].is_array()) readTimeline(r, document["timeline"], s);
    else r.error("/timeline", "expected a list");
  }
  if (document.contains("probes")) {
    const json& probes = document["probes"];
    if (!probes.is_array()) r.error("/probes", "expected a list");
    else
      for (std::size_t i = 0; i < probes.size(); ++i)
        if (auto probe = Probe::read(r, probes[i], childPath("/probes", i))) s.probes.push_back(std::move(*probe));
  }
  if (document.contains("stateHash")) {
    const json& hash = document["stateHash"];
    if (hash.is_string() && hash.get<std::string>().size() == 16 &&
        hash.get<std::string>().find_first_not_of("0123456789abcdef") == std::string::npos)
      s.recordedStateHash = hash.get<std::string>();
    else
      r.error("/stateHash", "expected 16 hexadecimal digits");
  }
  if (!r.ok()) return std::nullopt;
  return s;
}

std::optional<Scenario> readScenario(const std::string& file, const engine::BehaviourRegistry& registry,
                                     engine::Log& log) {
  const engine::JsonDocument document = engine::readJsonFile(file);
  if (!document.ok()) {
    log.error(file + ": /: " + document.error);
    return std::nullopt;
  }
  return parseScenario(document.value, file, registry, log);
}

}  // namespace propstorm
