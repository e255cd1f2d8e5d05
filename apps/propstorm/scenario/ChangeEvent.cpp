// The timeline's changes to one object: its pose, activity, components, settings and body.
#include "apps/propstorm/scenario/ScenarioReader.h"
#include "apps/propstorm/scenario/ScenarioContext.h"
#include "apps/propstorm/scenario/TimelineEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/LoadContext.h"

namespace propstorm {
namespace {

using nlohmann::json;

/// Sets settings of live objects from a scenario: references resolve at once.
class LiveContext : public engine::LoadContext {
public:
  // Keeps a reference to the run, so a context must not outlive it; apply makes one on its stack
  // for a single change.
  explicit LiveContext(const ScenarioContext& run) : m_run(run) {}
  void error(const std::string& jsonPath, const std::string& message) override { m_run.error(jsonPath, message); }
  // The target is written even when the lookup fails, so a wrong path both reports an error and
  // sets the reference to null instead of keeping the earlier object.
  void referObject(const std::string& jsonPath, const std::string& objectPath, engine::ObjectHandle* target) override {
    engine::GameObject* o = m_run.find(objectPath);
    if (!o) error(jsonPath, "no object \"" + objectPath + "\"");
    *target = o;
  }
  engine::ObjectHandle prefab(const std::string& jsonPath, const std::string& file) override {
    const engine::GameObject* root = m_run.game.files().prefab(file);
    if (!root) error(jsonPath, "prefab \"" + file + "\" could not be loaded");
    return root ? root->handle() : engine::ObjectHandle{};
  }

private:
  const ScenarioContext& m_run;
};

}  // namespace

std::optional<ChangeEvent> ChangeEvent::read(ScenarioReader& r, const json& j, const std::string& eventPath) {
  const std::string path = childPath(eventPath, "set");
  const json& set = j["set"];
  if (!r.keys(set, path,
              {"object", "position", "rotation", "scale", "active", "fields", "enabled", "velocity", "angularVelocity"}))
    return std::nullopt;
  ChangeEvent e;
  e.jsonPath = path;
  bool ok = true;
  const json* object = r.required(set, "object", path, "the object's name or path");
  if (const auto name = object ? r.text(*object, childPath(path, "object")) : std::nullopt) e.object = *name;
  else ok = false;
  const std::pair<const char*, std::optional<glm::vec3>*> vectors[] = {{"position", &e.position},
                                                                       {"rotation", &e.rotation},
                                                                       {"scale", &e.scale},
                                                                       {"velocity", &e.velocity},
                                                                       {"angularVelocity", &e.angularVelocity}};
  for (const auto& [key, target] : vectors)
    if (set.contains(key) && !(*target = r.vector3(set[key], childPath(path, key)))) ok = false;
  if (set.contains("active") && !(e.active = r.boolean(set["active"], childPath(path, "active")))) ok = false;
  ok = r.entries(set, "enabled", path, json::value_t::object, "{\"Class\": true or false}",
                 [&](const std::string& key, const json& value, const std::string& at) {
                   const auto cls = r.fieldName(json(key), at, true);
                   const auto on = r.boolean(value, at);
                   if (cls && on) e.enabled.emplace_back(*cls, *on);
                   return cls && on;
                 }) &&
       ok;
  ok = r.entries(set, "fields", path, json::value_t::object, "{\"Class.field\": value}",
                 [&](const std::string& key, const json& value, const std::string& at) {
                   const auto name = r.fieldName(json(key), at, false);
                   if (!name) return false;
                   const std::size_t dot = name->find('.');
                   e.fields.push_back({name->substr(0, dot), name->substr(dot + 1), value});
                   return true;
                 }) &&
       ok;
  if (!ok) return std::nullopt;
  return e;
}

void ChangeEvent::apply(ScenarioContext& run) const {
  engine::GameObject* o = run.find(object);
  if (!o) {
    run.error(jsonPath + "/object", "no object \"" + object + "\"");
    return;
  }
  // The pose is set before the activity, so an object switched on by this event is already in its
  // new place.
  if (position) o->transform().setPosition(*position);
  if (rotation) o->transform().setEulerAngles(*rotation);
  if (scale) o->transform().setLocalScale(*scale);
  if (active) o->setActive(*active);
  // A missing component is reported and skipped; the other entries, the fields and the velocities
  // are still applied.
  for (const auto& [className, on] : enabled) {
    if (engine::Behaviour* b = componentNamed(*o, className)) b->setEnabled(on);
    else run.error(jsonPath + "/enabled/" + className, "\"" + object + "\" has no " + className);
  }
  LiveContext context(run);
  for (const Field& f : fields) {
    const std::string path = jsonPath + "/fields/" + f.className + "." + f.field;
    engine::Behaviour* target = componentNamed(*o, f.className);
    if (!target) {
      run.error(path, "\"" + object + "\" has no " + f.className);
      continue;
    }
    // The result of findField is used without a test, which relies on read having passed every
    // name through fieldName. References in the value are looked up now, through the context.
    target->classInfo()->findField(f.field)->read(*target, f.value, context, path);
  }
  // Only a change of velocity needs a Rigidbody, so other objects can be changed without one. If
  // both velocities are given and the body is missing, one error is reported, under "velocity".
  if (!velocity && !angularVelocity) return;
  engine::Rigidbody* body = o->getComponent<engine::Rigidbody>();
  if (!body) {
    run.error(jsonPath + (velocity ? "/velocity" : "/angularVelocity"), "\"" + object + "\" has no Rigidbody");
    return;
  }
  if (velocity) body->setVelocity(*velocity);
  if (angularVelocity) body->setAngularVelocity(*angularVelocity);
}

}  // namespace propstorm
