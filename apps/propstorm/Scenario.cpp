/*
 * Reads a scripted game run from JSON, checks it, then plays it against a live game and prints
 * what its probes see. The check functions walk the document, log faults with their JSON path and
 * fill a Scenario, which is handed out only if no fault was found. The apply and write functions
 * rely on that: they index keys and convert values without testing again. ScenarioRun drives them
 * by frame count: start, then one afterFrame for each game step, then finish.
 */
#include "apps/propstorm/Scenario.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/scene/FieldCodec.h"
#include "foundation/SceneMessages.h"

namespace propstorm {
namespace {

using nlohmann::json;

/// Collects the faults of one scenario file.
class Checker {
public:
  // The log is held by reference and must outlive the checker; the file name is kept as a copy to
  // prefix the error lines.
  Checker(std::string file, engine::Log& log) : m_file(std::move(file)), m_log(log) {}
  // Logs the fault and carries on, so one pass can report several faults. An empty path means the
  // document root and is printed as "/". Once m_ok is false nothing sets it back.
  void error(const std::string& path, const std::string& message) {
    m_log.error(m_file + ": " + (path.empty() ? "/" : path) + ": " + message);
    m_ok = false;
  }
  bool ok() const { return m_ok; }

  // Returns false only when the value is not an object, since then there is nothing to index. An
  // unknown key is logged and marks the file as faulty, but the result stays true so that the
  // caller goes on checking the known keys.
  bool keys(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) {
      error(path, "expected a JSON object");
      return false;
    }
    for (const auto& item : j.items())
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return item.key() == k; }))
        error(path + "/" + item.key(), "unknown key \"" + item.key() + "\"");
    return true;
  }
  // Writes out only on success, so a caller's default survives a bad value. The minimum itself is
  // accepted. The isfinite test is needed for NaN as well as infinity, because NaN < min is false.
  bool number(const json& j, const std::string& path, double& out, double min = 0.0) {
    if (!j.is_number() || j.get<double>() < min || !std::isfinite(j.get<double>())) {
      error(path, "expected a number of at least " + std::to_string(min));
      return false;
    }
    out = j.get<double>();
    return true;
  }
  bool text(const json& j, const std::string& path) {
    if (j.is_string()) return true;
    error(path, "expected a text");
    return false;
  }

private:
  std::string m_file;
  engine::Log& m_log;
  bool m_ok = true;
};

// These two build JSON paths step by step: at("/timeline", 3) gives "/timeline/3", and adding "at"
// to that gives "/timeline/3/at".
std::string at(const std::string& path, const std::string& key) { return path + "/" + key; }
std::string at(const std::string& path, std::size_t i) { return path + "/" + std::to_string(i); }

// Checks "Class.field" or "Class" against the registry.
void checkField(Checker& c, const engine::BehaviourRegistry& registry, const json& j, const std::string& path) {
  // A value that is no text has already been reported by text(), and reading it as a string below
  // would throw.
  if (!c.text(j, path)) return;
  const std::string spec = j.get<std::string>();
  // The split is at the first dot. Without a dot, npos makes substr(0, dot) the whole text, so
  // "Class" is looked up as a class and the field test is skipped.
  const std::size_t dot = spec.find('.');
  const engine::ClassInfo* info = registry.find(spec.substr(0, dot));
  if (!info)
    c.error(path, "unknown class \"" + spec.substr(0, dot) + "\"");
  else if (dot != std::string::npos && !info->findField(spec.substr(dot + 1)))
    c.error(path, "unknown setting \"" + spec.substr(dot + 1) + "\" of class " + info->name);
}

// Accepts a bare null, boolean, number or text, or an object with exactly one key that names the
// type, such as {"vector3": [0, 1, 0]}. A bare array is refused because its type would be open:
// three numbers could be a vector or a rotation. argumentOf converts what passes here.
void checkArgument(Checker& c, const json& j, const std::string& path) {
  if (j.is_null() || j.is_boolean() || j.is_number() || j.is_string()) return;
  if (!j.is_object() || j.size() != 1) {
    c.error(path, "expected a value or one of {\"int\"|\"float\"|\"bool\"|\"text\"|\"vector3\"|\"rotation\"|\"object\": ...}");
    return;
  }
  const std::string kind = j.begin().key();
  const json& value = j.begin().value();
  // "int" refuses 2.5, while "float" accepts 2 as well as 2.5. An unknown kind matches no branch
  // and ends in the same error as a value of the wrong type.
  const bool fits = (kind == "int" && value.is_number_integer()) || (kind == "float" && value.is_number()) ||
                    (kind == "bool" && value.is_boolean()) || (kind == "text" && value.is_string()) ||
                    (kind == "object" && value.is_string()) ||
                    ((kind == "vector3" || kind == "rotation") && value.is_array() && value.size() == 3 &&
                     std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); }));
  if (!fits) c.error(at(path, kind), "not a valid " + kind + " argument");
}

// Checks the form of a "set" step. Whether the object exists, and whether it carries the named
// class, depends on the scene at that moment, so applySet reports those.
void checkSet(Checker& c, const engine::BehaviourRegistry& registry, const json& j, const std::string& path) {
  if (!c.keys(j, path, {"object", "position", "rotation", "scale", "active", "fields"})) return;
  if (!j.contains("object")) c.error(at(path, "object"), "expected the object's name or path");
  else c.text(j["object"], at(path, "object"));
  for (const char* vec : {"position", "rotation", "scale"})
    if (j.contains(vec) && !(j[vec].is_array() && j[vec].size() == 3)) c.error(at(path, vec), "expected [x, y, z]");
  if (j.contains("active") && !j["active"].is_boolean()) c.error(at(path, "active"), "expected true or false");
  if (j.contains("fields")) {
    if (!j["fields"].is_object()) {
      c.error(at(path, "fields"), "expected {\"Class.field\": value}");
      return;
    }
    for (const auto& item : j["fields"].items()) {
      // A bare class name is enough for a probe, which can print a whole class, but not here,
      // where one value goes to one setting. The dot is therefore required before checkField looks
      // up both parts.
      if (item.key().find('.') == std::string::npos)
        c.error(at(at(path, "fields"), item.key()), "expected \"Class.field\"");
      else
        checkField(c, registry, json(item.key()), at(at(path, "fields"), item.key()));
    }
  }
}

bool isPair(const json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }

// The range is compared as long long, before anything is narrowed to int, so a number too large
// for int is refused instead of wrapping into the range. Both ends are included.
bool isWholeNumberIn(const json& j, int low, int high) {
  return j.is_number_integer() && j.get<long long>() >= low && j.get<long long>() <= high;
}

// Checks the raw device events: touches, controller, mouse, screen.
void checkDeviceEvent(Checker& c, const json& j, const std::string& path) {
  using engine::InputState;
  if (j.contains("touch")) {
    if (!j["touch"].is_number_integer()) c.error(at(path, "touch"), "expected the touch id (a whole number)");
    // A missing phase becomes null, which equals none of the four texts, so absent and misspelt
    // phases share one error. The position below is handled the same way.
    const json phase = j.value("phase", json());
    if (!(phase == "began" || phase == "moved" || phase == "ended" || phase == "cancelled"))
      c.error(at(path, "phase"), "expected \"began\", \"moved\", \"ended\" or \"cancelled\"");
    if (!isPair(j.value("position", json()))) c.error(at(path, "position"), "expected [x, y] in pixels");
  } else if (j.contains("controllerAxis")) {
    // Axes count from 1, so the count itself is the last valid number; buttons below count from 0
    // and end at count - 1. The limits come from InputState, but the messages spell them out as
    // text.
    if (!isWholeNumberIn(j["controllerAxis"], 1, InputState::kControllerAxisCount))
      c.error(at(path, "controllerAxis"), "expected a controller axis number from 1 to 28");
    if (!j.contains("value") || !j["value"].is_number()) c.error(at(path, "value"), "expected the axis value");
  } else if (j.contains("controllerButton")) {
    if (!isWholeNumberIn(j["controllerButton"], 0, InputState::kControllerButtonCount - 1))
      c.error(at(path, "controllerButton"), "expected a controller button number from 0 to 19");
    if (!j.contains("down") || !j["down"].is_boolean()) c.error(at(path, "down"), "expected true (held) or false");
  } else if (j.contains("controllers")) {
    const json& names = j["controllers"];
    if (!names.is_array() || !std::all_of(names.begin(), names.end(), [](const json& n) { return n.is_string(); }))
      c.error(at(path, "controllers"), "expected a list of controller names");
  } else if (j.contains("mouse")) {
    if (!isPair(j["mouse"])) c.error(at(path, "mouse"), "expected [x, y] in pixels");
    // The bits add up: left and middle held together are 1 + 4 = 5, and 31 is five buttons at
    // once.
    if (j.contains("buttons") && !isWholeNumberIn(j["buttons"], 0, 31))
      c.error(at(path, "buttons"), "expected the held buttons as bits (1 left, 2 right, 4 middle)");
  } else if (j.contains("screen")) {
    const json& size = j["screen"];
    if (!isPair(size) || !isWholeNumberIn(size[0], 1, 1 << 16) || !isWholeNumberIn(size[1], 1, 1 << 16))
      c.error(at(path, "screen"), "expected [width, height] in pixels");
  }
}

// Checks one timeline entry and appends it to out. An entry with faults in its details is still
// appended, which does no harm because parseScenario drops the whole scenario when the checker has
// seen an error.
void checkEvent(Checker& c, const engine::BehaviourRegistry& registry, const json& j, const std::string& path,
                Scenario& out) {
  // This is the union of the keys of the different kinds of event, so it catches misspelt names
  // but not a known key that the chosen action does not use.
  if (!c.keys(j, path, {"at", "axis", "value", "button", "key", "down", "send", "to", "arg", "scope", "required",
                        "set", "loadScene", "touch", "phase", "position", "controllerAxis", "controllerButton",
                        "controllers", "mouse", "buttons", "screen"}))
    return;
  Scenario::Event e;
  e.jsonPath = path;
  // The event keeps its own copy of the JSON, so the parsed document may go away before the run.
  // Text arguments of messages later point into this copy.
  e.step = j;
  if (!j.contains("at")) c.error(at(path, "at"), "expected the time of the event in seconds");
  else c.number(j["at"], at(path, "at"), e.at);
  // Each action key present adds 1. Companion keys such as "value", "down" or "to" are not
  // counted: {"at": 1, "axis": "X", "value": 1} gives 1, while "axis" next to "key" gives 2 and is
  // refused. A new action must be added here, in the key list above, in a branch below and in
  // applyEvent or applyDeviceEvent.
  int actions = 0;
  for (const char* action : {"axis", "button", "key", "send", "set", "loadScene", "touch", "controllerAxis",
                             "controllerButton", "controllers", "mouse", "screen"})
    actions += j.contains(action);
  if (actions != 1) {
    c.error(path, "expected exactly one of \"axis\", \"button\", \"key\", \"send\", \"set\", \"loadScene\", "
                  "\"touch\", \"controllerAxis\", \"controllerButton\", \"controllers\", \"mouse\", \"screen\"");
    return;
  }
  if (j.contains("axis")) {
    c.text(j["axis"], at(path, "axis"));
    if (!j.contains("value") || !j["value"].is_number()) c.error(at(path, "value"), "expected the axis value");
  } else if (j.contains("button") || j.contains("key")) {
    const char* what = j.contains("button") ? "button" : "key";
    c.text(j[what], at(path, what));
    if (!j.contains("down") || !j["down"].is_boolean()) c.error(at(path, "down"), "expected true (held) or false");
  } else if (j.contains("send")) {
    c.text(j["send"], at(path, "send"));
    if (!j.contains("to")) c.error(at(path, "to"), "expected the name of the target object");
    else c.text(j["to"], at(path, "to"));
    if (j.contains("arg")) checkArgument(c, j["arg"], at(path, "arg"));
    if (j.contains("scope") && !(j["scope"] == "object" || j["scope"] == "broadcast" || j["scope"] == "upwards"))
      c.error(at(path, "scope"), "expected \"object\", \"broadcast\" or \"upwards\"");
    if (j.contains("required") && !j["required"].is_boolean()) c.error(at(path, "required"), "expected true or false");
  } else if (j.contains("set")) {
    checkSet(c, registry, j["set"], at(path, "set"));
  } else if (j.contains("loadScene")) {
    if (!j["loadScene"].is_number_integer()) c.error(at(path, "loadScene"), "expected a scene index");
  } else {
    checkDeviceEvent(c, j, path);
  }
  out.events.push_back(std::move(e));
}

// Checks one probe and appends it to out. Single times and a period may be combined, and at least
// one of them is needed.
void checkProbe(Checker& c, const engine::BehaviourRegistry& registry, const json& j, const std::string& path,
                Scenario& out) {
  if (!c.keys(j, path, {"at", "every", "from", "objects", "store"})) return;
  Scenario::Probe p;
  if (j.contains("at")) {
    // A lone time is wrapped into a list of one so that both forms share the loop. The error path
    // still follows the file: "/at" for a lone number, "/at/2" for the third entry of a list.
    const json list = j["at"].is_array() ? j["at"] : json::array({j["at"]});
    for (std::size_t i = 0; i < list.size(); ++i) {
      double t = 0;
      if (c.number(list[i], j["at"].is_array() ? at(at(path, "at"), i) : at(path, "at"), t)) p.at.push_back(t);
    }
  }
  // The minimum of 1e-6 keeps a given period above zero, which the catch-up loop in probesDue
  // needs in order to end. An every of 0.0 therefore means that no period was given. "from" is
  // read only beside a valid "every".
  if (j.contains("every") && c.number(j["every"], at(path, "every"), p.every, 1e-6) && j.contains("from"))
    c.number(j["from"], at(path, "from"), p.from);
  if (p.at.empty() && p.every == 0.0) c.error(path, "expected \"at\" or \"every\"");
  if (j.contains("objects")) {
    if (!j["objects"].is_array()) c.error(at(path, "objects"), "expected a list of objects");
    else
      for (std::size_t i = 0; i < j["objects"].size(); ++i) {
        const json& o = j["objects"][i];
        const std::string opath = at(at(path, "objects"), i);
        Scenario::ProbeTarget target;
        // A plain text is the short form: it names the object and keeps the defaults, which print
        // the transform and no fields.
        if (o.is_string()) {
          target.object = o.get<std::string>();
        } else if (c.keys(o, opath, {"object", "transform", "fields"})) {
          if (!o.contains("object") || !o["object"].is_string()) {
            c.error(at(opath, "object"), "expected the object's name or path");
            continue;
          }
          target.object = o["object"].get<std::string>();
          if (o.contains("transform")) {
            if (o["transform"].is_boolean()) target.transform = o["transform"].get<bool>();
            else c.error(at(opath, "transform"), "expected true or false");
          }
          if (o.contains("fields")) {
            if (!o["fields"].is_array()) c.error(at(opath, "fields"), "expected a list of \"Class.field\"");
            else
              for (std::size_t k = 0; k < o["fields"].size(); ++k) {
                checkField(c, registry, o["fields"][k], at(at(opath, "fields"), k));
                // The text is stored even if checkField has just refused it; the logged error
                // keeps such a probe from being run.
                if (o["fields"][k].is_string()) target.fields.push_back(o["fields"][k].get<std::string>());
              }
          }
        }
        p.objects.push_back(std::move(target));
      }
  }
  if (j.contains("store")) {
    if (!j["store"].is_array()) c.error(at(path, "store"), "expected a list of store keys");
    else
      for (std::size_t i = 0; i < j["store"].size(); ++i)
        if (c.text(j["store"][i], at(at(path, "store"), i))) p.storeKeys.push_back(j["store"][i].get<std::string>());
  }
  out.probes.push_back(std::move(p));
}

// Accepts the bare values and one-key typed objects that presetStore can convert. The typed form
// settles what a bare number leaves to its notation: {"float": 3} is stored as a float, while a
// bare 3 becomes an int. Booleans and null are refused.
void checkStore(Checker& c, const json& j, const std::string& path) {
  if (!j.is_object()) {
    c.error(path, "expected {\"key\": value}");
    return;
  }
  for (const auto& item : j.items()) {
    const json& v = item.value();
    const bool plain = v.is_number() || v.is_string();
    const bool typed = v.is_object() && v.size() == 1 &&
                       ((v.contains("int") && v["int"].is_number_integer()) ||
                        (v.contains("float") && v["float"].is_number()) ||
                        (v.contains("string") && v["string"].is_string()));
    if (!plain && !typed) c.error(at(path, item.key()), "expected a number, a text, or {\"int\"|\"float\"|\"string\": value}");
  }
}

// ---- running

/// Sets settings of live objects from a scenario: references resolve at once.
class LiveContext : public engine::LoadContext {
public:
  LiveContext(engine::Game& game, std::string file) : m_game(game), m_file(std::move(file)) {}
  void error(const std::string& jsonPath, const std::string& message) override {
    m_game.log().error(m_file + ": " + jsonPath + ": " + message);
  }
  void referObject(const std::string& jsonPath, const std::string& objectPath, engine::ObjectHandle* target) override;
  // Hands out the handle of the prefab's root as the game's files hold it; no copy is placed in
  // the scene here. If loading fails, the error is logged and the handle is empty.
  engine::ObjectHandle prefab(const std::string& jsonPath, const std::string& file) override {
    const engine::GameObject* root = m_game.files().prefab(file);
    if (!root) error(jsonPath, "prefab \"" + file + "\" could not be loaded");
    return root ? root->handle() : engine::ObjectHandle{};
  }

private:
  engine::Game& m_game;
  std::string m_file;
};

// The object at a path of names; the first name may be any object (active or not).
engine::GameObject* findByPath(engine::Scene& scene, const std::string& path) {
  const std::size_t slash = path.find('/');
  const auto candidates = scene.findAllNamed(path.substr(0, slash));
  for (engine::GameObject* o : candidates) {
    if (slash == std::string::npos) return o;
    if (engine::GameObject* child = o->findChild(path.substr(slash + 1))) return child;
  }
  return nullptr;
}

void LiveContext::referObject(const std::string& jsonPath, const std::string& objectPath, engine::ObjectHandle* target) {
  engine::GameObject* o = findByPath(m_game.scene(), objectPath);
  // A failed lookup is logged, and the target is still overwritten, so it does not keep its
  // earlier object.
  if (!o) error(jsonPath, "no object \"" + objectPath + "\"");
  *target = o;
}

glm::vec3 vec3Of(const json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

// Turns checked JSON into a message argument. Text is passed as a view into j, not as a copy, so j
// must stay alive until the message has been delivered; here it belongs to the event's own step.
engine::MessageArg argumentOf(engine::Scene& scene, const json& j) {
  if (j.is_null()) return std::monostate{};
  if (j.is_boolean()) return j.get<bool>();
  // Integers must be tested first because is_number() is true for them too. So 3 is sent as an
  // int, 3.0 as a float, and {"float": 3} forces a float.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return std::string_view(j.get_ref<const std::string&>());
  const std::string kind = j.begin().key();
  const json& v = j.begin().value();
  if (kind == "int") return v.get<int>();
  if (kind == "float") return v.get<float>();
  if (kind == "bool") return v.get<bool>();
  if (kind == "text") return std::string_view(v.get_ref<const std::string&>());
  if (kind == "vector3") return vec3Of(v);
  if (kind == "rotation") return engine::eulerToQuat(vec3Of(v));
  // After checkArgument the only kind left is "object". It is looked up when the message is sent,
  // so it can name an object created during the run.
  return engine::ObjectHandle(findByPath(scene, v.get<std::string>()));
}

// Writes the scenario's keys into the game's store. The integer branch comes before the number
// branch for the same reason as in argumentOf: 3 becomes an int and 3.5 a float. What remains is
// text, bare or typed.
void presetStore(engine::Store& store, const json& keys) {
  for (const auto& item : keys.items()) {
    const json& v = item.value();
    if (v.is_number_integer() || (v.is_object() && v.contains("int")))
      store.setInt(item.key(), (v.is_object() ? v["int"] : v).get<int>());
    else if (v.is_number() || (v.is_object() && v.contains("float")))
      store.setFloat(item.key(), (v.is_object() ? v["float"] : v).get<float>());
    else
      store.setString(item.key(), (v.is_object() ? v["string"] : v).get<std::string>());
  }
}

// Changes one live object in a fixed order: transform, active flag, then fields. A missing object
// or component is logged and skipped, so the run goes on and the fault shows up in the error count
// of the closing line.
void applySet(engine::Game& game, const Scenario& scenario, const Scenario::Event& e) {
  const json& set = e.step["set"];
  const std::string name = set["object"].get<std::string>();
  engine::GameObject* o = findByPath(game.scene(), name);
  if (!o) {
    game.log().error(scenario.file + ": " + e.jsonPath + "/set/object: no object \"" + name + "\"");
    return;
  }
  if (set.contains("position")) o->transform().setPosition(vec3Of(set["position"]));
  if (set.contains("rotation")) o->transform().setEulerAngles(vec3Of(set["rotation"]));
  if (set.contains("scale")) o->transform().setLocalScale(vec3Of(set["scale"]));
  if (set.contains("active")) o->setActive(set["active"].get<bool>());
  if (!set.contains("fields")) return;
  LiveContext context(game, scenario.file);
  // nlohmann::json keeps object keys sorted, so the fields are set in alphabetical order and not
  // in the order of the file. Settings that depend on order belong in separate events.
  for (const auto& item : set["fields"].items()) {
    const std::string& spec = item.key();
    const std::size_t dot = spec.find('.');
    const std::string className = spec.substr(0, dot);
    const std::string path = e.jsonPath + "/set/fields/" + spec;
    engine::Behaviour* target = nullptr;
    // The loop does not stop at a match, so with two components of the same class the last one is
    // changed. writeProbe picks in the same way and thus prints the component that was set.
    for (const auto& c : o->components())
      if (c->classInfo() && c->classInfo()->name == className) target = c.get();
    if (!target) {
      game.log().error(scenario.file + ": " + path + ": \"" + name + "\" has no " + className);
      continue;
    }
    // findField is used without a null test because checkField has already found this class and
    // field in the registry.
    target->classInfo()->findField(spec.substr(dot + 1))->read(*target, item.value(), context, path);
  }
}

glm::vec2 pairOf(const json& j) { return {j[0].get<float>(), j[1].get<float>()}; }

// Feeds a raw device event (touch, controller, mouse, screen) to the input state.
void applyDeviceEvent(engine::InputState& input, const json& j) {
  if (j.contains("touch")) {
    const int id = j["touch"].get<int>();
    const glm::vec2 position = pairOf(j["position"]);
    // Only "ended" and "cancelled" reach the last branch; both end the touch, and the flag tells
    // the input state which one it was.
    if (j["phase"] == "began") input.beginTouch(id, position);
    else if (j["phase"] == "moved") input.moveTouch(id, position);
    else input.endTouch(id, position, j["phase"] == "cancelled");
  } else if (j.contains("controllerAxis")) {
    input.setControllerAxis(j["controllerAxis"].get<int>(), j["value"].get<float>());
  } else if (j.contains("controllerButton")) {
    input.setControllerButton(j["controllerButton"].get<int>(), j["down"].get<bool>());
  } else if (j.contains("controllers")) {
    input.setControllerNames(j["controllers"].get<std::vector<std::string>>());
  } else if (j.contains("mouse")) {
    // Without "buttons" the mask is 0, so a mouse event that only moves the pointer also reports
    // no button as held. A drag has to repeat the mask in each event.
    input.setMouse(pairOf(j["mouse"]), j.value("buttons", 0u));
  } else if (j.contains("screen")) {
    input.setScreenSize(j["screen"][0].get<int>(), j["screen"][1].get<int>());
  }
}

// Carries out one event by its single action key; whatever is not named here is a device event.
// Input values are set once and not taken back here, so releasing a key takes a second event with
// "down": false.
void applyEvent(engine::Game& game, const Scenario& scenario, const Scenario::Event& e) {
  const json& j = e.step;
  if (j.contains("axis")) {
    game.input().setAxis(j["axis"].get<std::string>(), j["value"].get<float>());
  } else if (j.contains("button")) {
    game.input().setButton(j["button"].get<std::string>(), j["down"].get<bool>());
  } else if (j.contains("key")) {
    game.input().setKey(j["key"].get<std::string>(), j["down"].get<bool>());
  } else if (j.contains("send")) {
    // Left out, "scope" means broadcast and "required" means true.
    const std::string scope = j.value("scope", "broadcast");
    const auto s = scope == "object"    ? foundation::Scope::Object
                   : scope == "upwards" ? foundation::Scope::Upwards
                                        : foundation::Scope::Broadcast;
    const auto r = j.value("required", true) ? foundation::Receiver::Required : foundation::Receiver::Optional;
    engine::GameObject* target = findByPath(game.scene(), j["to"].get<std::string>());
    const json noArgument;
    // A message to a missing or inactive object is dropped without an error line, unlike a "set"
    // step, which logs a missing object.
    if (target && target->activeInHierarchy())
      foundation::send(*target, j["send"].get_ref<const std::string&>(),
                       argumentOf(game.scene(), j.contains("arg") ? j["arg"] : noArgument), s, r);
  } else if (j.contains("set")) {
    applySet(game, scenario, e);
  } else if (j.contains("loadScene")) {
    game.requestScene(j["loadScene"].get<int>());
  } else {
    applyDeviceEvent(game.input(), j);
  }
}

// Rounds to microseconds to hide float noise in the output. With a frame time of 1/60 stored as a
// float, 60 frames come to about 1.00000005, which is printed as 1.0.
double roundedTime(double t) { return std::round(t * 1e6) / 1e6; }

// Writes one JSON line for each object of the probe, then one line for its store keys if it has
// some. ordered_json keeps keys in the order they are added, so the layout of the lines stays the
// same from run to run.
void writeProbe(engine::Game& game, const Scenario::Probe& probe, double t, std::uint64_t frame, std::ostream& out) {
  for (const Scenario::ProbeTarget& target : probe.objects) {
    nlohmann::ordered_json line = {{"t", roundedTime(t)}, {"frame", frame}, {"object", target.object}};
    engine::GameObject* o = findByPath(game.scene(), target.object);
    if (!o) {
      // A missing object is a result and not an error: the line says so, and the remaining objects
      // are still printed.
      line["missing"] = true;
      out << line.dump() << '\n';
      continue;
    }
    line["active"] = o->activeInHierarchy();
    if (target.transform) {
      line["position"] = engine::FieldCodec<glm::vec3>::write(o->transform().position());
      line["rotation"] = engine::FieldCodec<glm::vec3>::write(o->transform().eulerAngles());
      line["scale"] = engine::FieldCodec<glm::vec3>::write(o->transform().localScale());
    }
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const std::string& spec : target.fields) {
      const std::size_t dot = spec.find('.');
      const std::string className = spec.substr(0, dot);
      const engine::Behaviour* b = nullptr;
      for (const auto& c : o->components())
        if (c->classInfo() && c->classInfo()->name == className) b = c.get();
      if (!b) {
        // An object without the component gives null under the requested name, so the output still
        // shows that it was asked for.
        fields[spec] = nullptr;
        continue;
      }
      // "Class.field" matches one field and is printed under that same text. A bare "Class"
      // matches each field and builds the names itself, so the keys have the form "Class.field"
      // either way.
      for (const engine::FieldInfo& f : b->classInfo()->fields)
        if (dot == std::string::npos || f.name == spec.substr(dot + 1))
          fields[dot == std::string::npos ? className + "." + f.name : spec] = f.write(*b);
    }
    if (!target.fields.empty()) line["fields"] = std::move(fields);
    out << line.dump() << '\n';
  }
  if (!probe.storeKeys.empty()) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    engine::Store& store = game.store();
    for (const std::string& key : probe.storeKeys) {
      switch (store.typeOf(key)) {
        // An absent key is printed as null, which sets it apart from a stored 0 or an empty text.
        case engine::Store::Type::Absent: values[key] = nullptr; break;
        case engine::Store::Type::Int: values[key] = store.getInt(key); break;
        case engine::Store::Type::Float: values[key] = engine::floatJson(store.getFloat(key)); break;
        case engine::Store::Type::String: values[key] = store.getString(key); break;
      }
    }
    out << nlohmann::ordered_json{{"t", roundedTime(t)}, {"frame", frame}, {"store", values}}.dump() << '\n';
  }
}

}  // namespace

std::optional<Scenario> parseScenario(const json& document, const std::string& file,
                                      const engine::BehaviourRegistry& registry, engine::Log& log) {
  Checker c(file, log);
  Scenario s;
  s.file = file;
  // A document that is no object ends the check here. Later faults are collected, and the verdict
  // falls once at the end.
  if (!c.keys(document, "", {"description", "scene", "seed", "frameTime", "seconds", "store", "timeline", "probes"}))
    return std::nullopt;
  if (!document.contains("scene") || !document["scene"].is_number_integer())
    c.error("/scene", "expected the index of the scene to load");
  else
    s.scene = document["scene"].get<int>();
  if (document.contains("seed")) {
    const json& seed = document["seed"];
    // The parser stores non-negative integers as unsigned, but a document built in code may hold
    // them as signed, so both forms are accepted.
    if (seed.is_number_unsigned() || (seed.is_number_integer() && seed.get<std::int64_t>() >= 0))
      s.seed = seed.get<std::uint64_t>();
    else c.error("/seed", "expected a whole number of at least 0");
  }
  double number = 0;
  // The number goes through a double because the field is an optional float, which stays empty
  // when the key is absent or invalid. The minimum of 1e-4 rules out a zero frame time.
  if (document.contains("frameTime") && c.number(document["frameTime"], "/frameTime", number, 1e-4))
    s.frameTime = static_cast<float>(number);
  // Zero is allowed: such a run steps no frames and only does what is due at time 0. Without the
  // key the default of 10 seconds stays.
  if (document.contains("seconds")) c.number(document["seconds"], "/seconds", s.seconds);
  if (document.contains("store")) {
    checkStore(c, document["store"], "/store");
    s.store = document["store"];
  }
  for (const char* list : {"timeline", "probes"}) {
    if (!document.contains(list)) continue;
    const json& items = document[list];
    if (!items.is_array()) {
      c.error(std::string("/") + list, "expected a list");
      continue;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string path = at(std::string("/") + list, i);
      if (std::string(list) == "timeline")
        checkEvent(c, registry, items[i], path, s);
      else
        checkProbe(c, registry, items[i], path, s);
    }
  }
  if (!c.ok()) return std::nullopt;
  // eventsDue stops at the first event that is not yet due, so it needs the list in time order.
  // The sort is stable to keep file order among equal times: events at 2, 1 and 1 run as second,
  // third, first.
  std::stable_sort(s.events.begin(), s.events.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  return s;
}

std::optional<Scenario> readScenario(const std::string& file, const engine::BehaviourRegistry& registry,
                                     engine::Log& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log.error(file + ": /: cannot read the file");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value and is
  // reported like other faults.
  const json document = json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) {
    log.error(file + ": /: invalid JSON");
    return std::nullopt;
  }
  return parseScenario(document, file, registry, log);
}

// Keeps references to the game, the scenario and the stream, so these must outlive the run. Each
// probe gets an index into its single times and the next time of its period; -1 marks a probe
// without a period, which no real start time can equal since "from" is at least 0.
ScenarioRun::ScenarioRun(engine::Game& game, const Scenario& scenario, std::ostream& out)
    : m_game(game), m_scenario(scenario), m_out(out), m_nextSingle(scenario.probes.size(), 0) {
  for (const Scenario::Probe& p : scenario.probes) m_nextPeriodic.push_back(p.every > 0 ? p.from : -1.0);
}

bool ScenarioRun::start() {
  // The store is filled before the scene loads so that objects can already find the keys while
  // loading.
  presetStore(m_game.store(), m_scenario.store);
  if (!m_game.loadScene(m_scenario.scene)) return false;
  // Rounded, not cut off: 10 seconds at a float frame time of 1/60 give about 599.99997, which has
  // to become 600 frames. The frame time is the one in the game's options, so the scenario's own
  // frameTime counts only once it has been put there.
  m_frames = static_cast<std::uint64_t>(std::llround(m_scenario.seconds / m_game.options().frameTime));
  // Taken after loading, so errors logged by the presets or the scene load are not in the closing
  // count.
  m_errorsBefore = m_game.log().errors().size();
  // At time 0 the events go first, so a probe at 0 already shows their effect.
  eventsDue(0.0);
  probesDue(0.0);
  return true;
}

void ScenarioRun::afterFrame() {
  ++m_frame;
  const double t = time();
  // Here the probes go first, the reverse of start(). A probe at 2.0 prints the state the frame
  // left behind, before an event at 2.0 changes it for the next frame.
  probesDue(t);
  eventsDue(t);
}

bool ScenarioRun::finished() const { return m_frame >= m_frames || m_game.quitRequested(); }

void ScenarioRun::finish() {
  const std::size_t errors = m_game.log().errors().size() - m_errorsBefore;
  m_out << nlohmann::ordered_json{{"end", true}, {"t", roundedTime(time())}, {"frames", m_frame}, {"errors", errors}}.dump()
        << '\n';
  m_out.flush();
}

// Multiplied from the frame count instead of summed frame by frame, so rounding errors do not pile
// up over a long run.
double ScenarioRun::time() const { return static_cast<double>(m_frame) * m_game.options().frameTime; }

void ScenarioRun::probesDue(double t) {
  // Absorbs rounding in the last digits: adding 0.1 three times gives 0.30000000000000004, which
  // must still count as due at 0.3.
  constexpr double kTolerance = 1e-9;
  for (std::size_t i = 0; i < m_scenario.probes.size(); ++i) {
    const Scenario::Probe& p = m_scenario.probes[i];
    bool due = false;
    while (m_nextSingle[i] < p.at.size() && p.at[m_nextSingle[i]] <= t + kTolerance) {
      due = true;
      ++m_nextSingle[i];
    }
    // Moves past each period that has elapsed but prints once. With frames of 0.02 and every =
    // 0.005, the frame at 0.02 passes 0.005, 0.01, 0.015 and 0.02, writes one set of lines and
    // waits for 0.025.
    while (m_nextPeriodic[i] >= 0 && m_nextPeriodic[i] <= t + kTolerance) {
      due = true;
      m_nextPeriodic[i] += p.every;
    }
    if (due) writeProbe(m_game, p, t, m_frame, m_out);
  }
}

void ScenarioRun::eventsDue(double t) {
  constexpr double kTolerance = 1e-9;
  // Runs the due events in list order and moves the index on with each, so an event is applied
  // once. Several events may fall into one frame.
  while (m_nextEvent < m_scenario.events.size() && m_scenario.events[m_nextEvent].at <= t + kTolerance)
    applyEvent(m_game, m_scenario, m_scenario.events[m_nextEvent++]);
}

bool runScenario(engine::Game& game, const Scenario& scenario, std::ostream& out) {
  ScenarioRun run(game, scenario, out);
  // A failed load returns before an event or probe has run, so nothing has been written and no
  // closing line follows.
  if (!run.start()) return false;
  // The test comes before the step, so a run of zero frames goes straight to the closing line.
  // After a quit request the closing line is written too, with the frames actually run.
  while (!run.finished()) {
    game.step();
    run.afterFrame();
  }
  run.finish();
  return true;
}

}  // namespace propstorm
