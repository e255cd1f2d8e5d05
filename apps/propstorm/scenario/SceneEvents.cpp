// The timeline's changes to the scene as a whole: store keys, the inventory, prefab copies and
// scene loads.
#include "apps/propstorm/scenario/ScenarioReader.h"
#include "apps/propstorm/scenario/ScenarioContext.h"
#include "apps/propstorm/scenario/TimelineEvents.h"
#include "engine/core/Euler.h"

#include <limits>

namespace propstorm {

using nlohmann::json;

std::optional<StoreEvent> StoreEvent::read(ScenarioReader& r, const json& j, const std::string& eventPath) {
  const std::string path = childPath(eventPath, "store");
  const json& keys = j["store"];
  if (!keys.is_object()) {
    r.error(path, "expected {\"key\": value}");
    return std::nullopt;
  }
  // A whole number is an int, a number with a point a float, a text a string, unless typed.
  StoreEvent e;
  bool ok = true;
  for (const auto& item : keys.items()) {
    const json& v = item.value();
    const json* typed = v.is_object() && v.size() == 1 ? &v.begin().value() : nullptr;
    const std::string kind = typed ? v.begin().key() : "";
    const json& value = typed ? *typed : v;
    const std::string at = childPath(path, item.key());
    if (v.is_number_integer() || (kind == "int" && typed->is_number_integer())) {
      if (const auto i = r.wholeNumber(value, at, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                       "a whole number within the range of an int"))
        e.values.emplace_back(item.key(), *i);
      else ok = false;
    } else if (v.is_number() || (kind == "float" && typed->is_number())) {
      if (const auto f = r.anyNumber(value, at)) e.values.emplace_back(item.key(), *f);
      else ok = false;
    } else if (v.is_string() || (kind == "string" && typed->is_string())) {
      e.values.emplace_back(item.key(), value.get<std::string>());
    } else {
      r.error(at, "expected a number, a text, or {\"int\"|\"float\"|\"string\": value}");
      ok = false;
    }
  }
  if (!ok) return std::nullopt;
  return e;
}

// The held type picks the setter. The last branch needs no test, as string is the only alternative
// left.
void StoreEvent::apply(ScenarioContext& run) const {
  engine::Store& store = run.game.store();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
    else if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    else store.setString(key, std::get<std::string>(value));
  }
}

std::optional<InventoryPreset> InventoryPreset::read(ScenarioReader& r, const json& document) {
  InventoryPreset e;
  bool ok = true;
  if (document.contains("coins")) {
    e.coins = r.wholeNumber(document["coins"], "/coins", 0, std::numeric_limits<int>::max(),
                            "a coin balance from 0");
    ok = e.coins.has_value();
  }
  if (document.contains("parts")) {
    const json& parts = document["parts"];
    if (!parts.is_array()) {
      r.error("/parts", "expected a list of {\"name\": PART, \"selected\": BOOL}");
      return std::nullopt;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::string path = childPath("/parts", i);
      if (!r.keys(parts[i], path, {"name", "selected"})) {
        ok = false;
        continue;
      }
      const json* name = r.required(parts[i], "name", path, "the part's name");
      const auto part = name ? r.text(*name, childPath(path, "name")) : std::nullopt;
      const auto selected =
          parts[i].contains("selected") ? r.boolean(parts[i]["selected"], childPath(path, "selected")) : false;
      if (part && selected) e.parts.emplace_back(*part, *selected);
      else ok = false;
    }
  }
  if (!ok) return std::nullopt;
  return e;
}

void InventoryPreset::apply(ScenarioContext& run) const {
  engine::Store& store = run.game.store();
  if (coins) store.addCoins(*coins - store.coins());
  for (const auto& [part, selected] : parts) {
    store.grantPart(part);
    store.setPartSelected(part, selected);
  }
}

std::optional<InstantiateEvent> InstantiateEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  InstantiateEvent e;
  e.jsonPath = path;
  const auto prefab = r.text(j["instantiate"], childPath(path, "instantiate"));
  bool ok = prefab.has_value();
  for (auto [key, target] : {std::pair{"position", &e.position}, std::pair{"rotation", &e.rotation}})
    ok = r.optional(j, key, path, *target, &ScenarioReader::vector3) && ok;
  for (auto [key, target] : {std::pair{"parent", &e.parent}, std::pair{"name", &e.name}})
    ok = r.optional(j, key, path, *target, &ScenarioReader::text) && ok;
  if (!ok) return std::nullopt;
  e.prefab = *prefab;
  return e;
}

// The prefab and any named parent are both looked up before copying, so a failed lookup logs an
// error and leaves no copy behind.
void InstantiateEvent::apply(ScenarioContext& run) const {
  const engine::GameObject* root = run.game.files().prefab(prefab);
  if (!root) {
    run.error(jsonPath + "/instantiate", "prefab \"" + prefab + "\" could not be loaded");
    return;
  }
  engine::GameObject* under = nullptr;
  // The search runs only when a parent was given. Otherwise under stays null, which instantiate
  // receives as no parent.
  if (!parent.empty() && !(under = run.find(parent))) {
    run.error(jsonPath + "/parent", "no object \"" + parent + "\"");
    return;
  }
  // The file gives Euler angles, so they are converted to a quaternion here. An empty name leaves
  // the copy's name as instantiate set it.
  engine::GameObject& copy = run.game.scene().instantiate(*root, position, engine::eulerToQuat(rotation), under);
  if (!name.empty()) copy.setName(name);
}

std::optional<SceneEvent> SceneEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const auto index = r.wholeNumber(j["loadScene"], childPath(path, "loadScene"), 0, std::numeric_limits<int>::max(),
                                   "a scene index");
  if (!index) return std::nullopt;
  return SceneEvent{*index};
}

// Unlike ScenarioRun::start, which calls loadScene and tests its result, this only places a
// request with the game.
void SceneEvent::apply(ScenarioContext& run) const { run.game.requestScene(index); }

}  // namespace propstorm
