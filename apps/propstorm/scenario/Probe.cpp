#include "apps/propstorm/scenario/Probe.h"

#include <cmath>

#include "apps/propstorm/scenario/ScenarioReader.h"
#include "apps/propstorm/scenario/ScenarioContext.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/FieldCodec.h"

namespace propstorm {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

std::optional<Probe::Target> readTarget(ScenarioReader& r, const json& o, const std::string& path) {
  Probe::Target target;
  if (o.is_string()) {
    target.object = o.get<std::string>();
    return target;
  }
  if (!r.keys(o, path, {"object", "transform", "body", "fields", "references"})) return std::nullopt;
  bool ok = true;
  const json* object = r.required(o, "object", path, "the object's name or path");
  if (const auto name = object ? r.text(*object, childPath(path, "object")) : std::nullopt) target.object = *name;
  else ok = false;
  for (auto [key, flag] : {std::pair{"transform", &target.transform}, std::pair{"body", &target.body}})
    ok = r.optional(o, key, path, *flag, &ScenarioReader::boolean) && ok;
  for (auto [key, list] : {std::pair{"fields", &target.fields}, std::pair{"references", &target.references}}) {
    const bool references = list == &target.references;
    std::vector<std::string>* into = list;  // a lambda may not capture a structured binding (clang 14)
    ok = r.entries(o, key, path, json::value_t::array, "a list of \"Class.field\"",
                    [&](const std::string&, const json& value, const std::string& at) {
                      const auto name = r.fieldName(value, at, !references);
                      if (!name) return false;
                      const std::size_t dot = name->find('.');
                      if (references &&
                          !r.registry().find(name->substr(0, dot))->findField(name->substr(dot + 1))->reference) {
                        r.error(at, "\"" + *name + "\" is not an object reference");
                        return false;
                      }
                      into->push_back(*name);
                      return true;
                    }) &&
         ok;
  }
  if (!ok) return std::nullopt;
  return target;
}

ordered_json vec3Json(const glm::vec3& v) { return engine::FieldCodec<glm::vec3>::write(v); }

void writeTarget(ScenarioContext& run, const Probe::Target& target) {
  // ordered_json keeps the order of insertion, so the keys of a line come out in the order they
  // are added below.
  ordered_json line = {{"t", run.t}, {"frame", run.frame}, {"object", target.object}};
  const engine::GameObject* o = run.find(target.object);
  // An object that is not found still gets its line, so a reader of the output can tell that the
  // probe ran.
  if (!o) {
    line["missing"] = true;
    run.out << line.dump() << '\n';
    return;
  }
  line["active"] = o->activeInHierarchy();
  if (target.transform) {
    line["position"] = vec3Json(o->transform().position());
    line["rotation"] = vec3Json(o->transform().eulerAngles());
    line["scale"] = vec3Json(o->transform().localScale());
  }
  if (target.body) {
    const engine::Rigidbody* body = o->getComponent<engine::Rigidbody>();
    // Without a Rigidbody both keys are written as null, so the line has the same keys either way.
    line["velocity"] = body ? vec3Json(body->velocity()) : ordered_json();
    line["angularVelocity"] = body ? vec3Json(body->angularVelocity()) : ordered_json();
  }
  ordered_json fields = ordered_json::object();
  for (const std::string& spec : target.fields) {
    // "Drone.speed" gives the class "Drone" and one field. A bare "Drone" has no dot: find returns
    // npos, substr takes the whole text, and the loop below writes each field of the class under a
    // key such as "Drone.speed".
    const std::size_t dot = spec.find('.');
    const std::string className = spec.substr(0, dot);
    const engine::Behaviour* b = componentNamed(*o, className);
    if (!b) {
      fields[spec] = nullptr;
      continue;
    }
    for (const engine::FieldInfo& f : b->classInfo()->fields)
      if (dot == std::string::npos || f.name == spec.substr(dot + 1))
        fields[dot == std::string::npos ? className + "." + f.name : spec] = f.write(*b);
  }
  if (!target.fields.empty()) line["fields"] = std::move(fields);
  ordered_json references = ordered_json::object();
  for (const std::string& spec : target.references) {
    const std::size_t dot = spec.find('.');
    const engine::Behaviour* b = componentNamed(*o, spec.substr(0, dot));
    // The result is null when the component is absent and also when the reference points at
    // nothing, so the output shows both cases as null.
    const engine::GameObject* named = b ? b->classInfo()->findField(spec.substr(dot + 1))->reference(*b).get() : nullptr;
    references[spec] = named ? ordered_json{{"name", named->name()}, {"active", named->activeInHierarchy()}} : ordered_json();
  }
  if (!target.references.empty()) line["references"] = std::move(references);
  run.out << line.dump() << '\n';
}

}  // namespace

std::optional<Probe> Probe::read(ScenarioReader& r, const json& j, const std::string& path) {
  if (!r.keys(j, path, {"at", "every", "from", "objects", "store", "clock"})) return std::nullopt;
  Probe p;
  bool ok = true;
  if (j.contains("at")) {
    const bool list = j["at"].is_array();
    const json times = list ? j["at"] : json::array({j["at"]});
    for (std::size_t i = 0; i < times.size(); ++i) {
      const auto t = r.number(times[i], list ? childPath(childPath(path, "at"), i) : childPath(path, "at"));
      if (t) p.at.push_back(*t);
      else ok = false;
    }
  }
  if (j.contains("every")) {
    const auto every = r.number(j["every"], childPath(path, "every"), 1e-6);
    const auto from = j.contains("from") ? r.number(j["from"], childPath(path, "from")) : std::optional<double>(0.0);
    if (every && from) {
      p.every = *every;
      p.from = *from;
    } else {
      ok = false;
    }
  }
  if (ok && p.at.empty() && p.every == 0.0) {
    r.error(path, "expected \"at\" or \"every\"");
    ok = false;
  }
  ok = r.entries(j, "objects", path, json::value_t::array, "a list of objects",
                  [&](const std::string&, const json& value, const std::string& at) {
                    const auto target = readTarget(r, value, at);
                    if (target) p.objects.push_back(*target);
                    return target.has_value();
                  }) &&
       ok;
  ok = r.entries(j, "store", path, json::value_t::array, "a list of store keys",
                  [&](const std::string&, const json& value, const std::string& at) {
                    const auto key = r.text(value, at);
                    if (key) p.storeKeys.push_back(*key);
                    return key.has_value();
                  }) &&
       ok;
  ok = r.optional(j, "clock", path, p.clock, &ScenarioReader::boolean) && ok;
  if (!ok) return std::nullopt;
  return p;
}

void Probe::apply(ScenarioContext& run) const {
  for (const Target& target : objects) writeTarget(run, target);
  if (!storeKeys.empty()) {
    ordered_json values = ordered_json::object();
    engine::Store& store = run.game.store();
    for (const std::string& key : storeKeys) {
      // The type is asked first so that the matching getter is used and an absent key comes out as
      // null, distinct from a stored 0 or an empty text.
      switch (store.typeOf(key)) {
        case engine::Store::Type::Absent: values[key] = nullptr; break;
        case engine::Store::Type::Int: values[key] = store.getInt(key); break;
        case engine::Store::Type::Float: values[key] = engine::floatJson(store.getFloat(key)); break;
        case engine::Store::Type::String: values[key] = store.getString(key); break;
      }
    }
    run.out << ordered_json{{"t", run.t}, {"frame", run.frame}, {"store", values}}.dump() << '\n';
  }
  if (clock) {
    const engine::Clock& c = run.game.scene().clock();
    // The game time is rounded to six decimals, which keeps tiny floating-point residues out of
    // the output: 1.23456789 becomes 1234567.89, rounds to 1234568 and is written as 1.234568.
    run.out << ordered_json{{"t", run.t},
                            {"frame", run.frame},
                            {"clock",
                             {{"timeScale", engine::floatJson(c.timeScale())},
                              {"gameTime", std::round(c.time() * 1e6) / 1e6},
                              {"physicsSteps", c.physicsStepCount()}}}}
                   .dump()
            << '\n';
  }
}

}  // namespace propstorm
