#include "engine/anim/AnimatorController.h"

#include <utility>

namespace engine {

namespace {

constexpr std::pair<const char*, AnimatorController::ParameterKind> kKinds[] = {
    {"bool", AnimatorController::ParameterKind::Bool},
    {"float", AnimatorController::ParameterKind::Float},
    {"int", AnimatorController::ParameterKind::Int},
    {"trigger", AnimatorController::ParameterKind::Trigger},
};

constexpr std::pair<const char*, AnimatorController::Test> kTests[] = {
    {">", AnimatorController::Test::Greater},
    {"<", AnimatorController::Test::Less},
    {"==", AnimatorController::Test::Equal},
    {"!=", AnimatorController::Test::NotEqual},
};

// Meant for a single run: it keeps references to the file name and the log, and m_faulty is never
// reset.
class ControllerParser {
public:
  ControllerParser(const std::string& file, Log& log) : m_file(file), m_log(log) {}

  AnimatorControllerPtr run(const nlohmann::json& doc) {
    auto out = std::make_shared<AnimatorController>();
    if (!doc.is_object()) {
      fault("", "expected an object with \"states\"");
      return nullptr;
    }
    // A new top-level section has to be added to this test as well, or files that use it are
    // refused.
    for (const auto& item : doc.items())
      if (item.key() != "parameters" && item.key() != "states" && item.key() != "entry" &&
          item.key() != "transitions")
        fault("/" + item.key(), "unknown key");
    readParameters(doc.value("parameters", nlohmann::json::array()), *out);
    // Without "states" a null value is passed on, which readStates reports like any other wrong
    // type. Indexing a const document by an absent key is not allowed, hence the test.
    readStates(doc.contains("states") ? doc["states"] : nlohmann::json(), *out);
    if (doc.contains("entry")) {
      const int entry = doc["entry"].is_string() ? out->findState(doc["entry"].get<std::string>()) : -1;
      if (entry < 0) fault("/entry", "expected the name of a state");
      // After a bad name the index is raised from -1 to 0 to stay in range; the fault already
      // makes the result null.
      out->entry = std::max(entry, 0);
    }
    const nlohmann::json transitions = doc.value("transitions", nlohmann::json::array());
    if (!transitions.is_array()) fault("/transitions", "expected a list of transitions");
    for (std::size_t i = 0; transitions.is_array() && i < transitions.size(); ++i)
      readTransition(transitions[i], "/transitions/" + std::to_string(i), *out);
    return m_faulty ? nullptr : out;
  }

private:
  void fault(const std::string& path, const std::string& message) {
    m_log.error(m_file + ": " + (path.empty() ? "/" : path) + ": " + message);
    m_faulty = true;
  }

  void readParameters(const nlohmann::json& list, AnimatorController& out) {
    if (!list.is_array()) return fault("/parameters", "expected a list of parameters");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string path = "/parameters/" + std::to_string(i);
      const nlohmann::json& p = list[i];
      AnimatorController::Parameter parameter;
      bool kindFound = false;
      // A missing name, a missing type and an unknown type all leave kindFound false, so one
      // message below covers them.
      if (p.is_object() && p.contains("name") && p["name"].is_string() && p.contains("type") && p["type"].is_string())
        for (const auto& [name, kind] : kKinds)
          if (p["type"].get<std::string>() == name) {
            parameter.kind = kind;
            kindFound = true;
          }
      if (!kindFound) {
        fault(path, "expected {\"name\": ..., \"type\": \"bool\", \"float\", \"int\" or \"trigger\"}");
        continue;
      }
      parameter.name = p["name"].get<std::string>();
      // Kept as a float whatever the kind: true gives 1, false gives 0 and 3 gives 3.0. Without
      // "value" the default of Parameter stays.
      if (p.contains("value")) {
        if (p["value"].is_boolean())
          parameter.initial = p["value"].get<bool>() ? 1.0f : 0.0f;
        else if (p["value"].is_number())
          parameter.initial = p["value"].get<float>();
        else
          fault(path + "/value", "expected a number or true/false");
      }
      out.parameters.push_back(parameter);
    }
  }

  void readStates(const nlohmann::json& list, AnimatorController& out) {
    // One state is the minimum because Animator::onStart uses the entry as an index into this
    // list.
    if (!list.is_array() || list.empty()) return fault("/states", "expected a list of at least one state");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const nlohmann::json& s = list[i];
      const std::string path = "/states/" + std::to_string(i);
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("clip") ||
          !s["clip"].is_string()) {
        fault(path, "expected {\"name\": ..., \"clip\": ...}");
        continue;
      }
      AnimatorController::State state{s["name"].get<std::string>(), s["clip"].get<std::string>(), 1.0f};
      if (s.contains("speed")) {
        if (s["speed"].is_number())
          state.speed = s["speed"].get<float>();
        else
          fault(path + "/speed", "expected a number");
      }
      // The search comes before push_back, or the state would find itself. Names must be unique
      // because findState returns the first match, so a second state of that name could not be
      // reached by it.
      if (out.findState(state.name) >= 0) fault(path + "/name", "a second state \"" + state.name + "\"");
      out.states.push_back(state);
    }
  }

  void readTransition(const nlohmann::json& t, const std::string& path, AnimatorController& out) {
    if (!t.is_object()) return fault(path, "expected a transition object");
    AnimatorController::Transition transition;
    const std::string from = t.value("from", std::string());
    // The word "any" is tested before the state names, so a state called that cannot be given as a
    // source. It becomes -1, which Animator::update takes as a transition from any state.
    transition.from = from == "any" ? -1 : out.findState(from);
    if (from != "any" && transition.from < 0) fault(path + "/from", "expected a state's name or \"any\"");
    transition.to = out.findState(t.value("to", std::string()));
    if (transition.to < 0) fault(path + "/to", "expected a state's name");
    // A value that is not a number counts as 0, which Animator::enter treats as a switch without a
    // fade.
    if (t.contains("duration")) transition.duration = t["duration"].is_number() ? t["duration"].get<float>() : 0.0f;
    // Here -1 stands for no exit time, as Animator::holds tests only values of 0 or more.
    if (t.contains("exitTime")) transition.exitTime = t["exitTime"].is_number() ? t["exitTime"].get<float>() : -1.0f;
    const nlohmann::json when = t.value("when", nlohmann::json::array());
    for (std::size_t i = 0; when.is_array() && i < when.size(); ++i)
      readCondition(when[i], path + "/when/" + std::to_string(i), out, transition);
    if (!when.is_array()) fault(path + "/when", "expected a list of conditions");
    // With neither, Animator::holds would accept the transition on every update and its source
    // state would be left at once.
    if (!t.contains("when") && transition.exitTime < 0.0f)
      fault(path, "a transition needs conditions (\"when\") or an \"exitTime\"");
    out.transitions.push_back(std::move(transition));
  }

  // A condition is [parameter] (a bool that is true, a trigger that is set) or
  // [parameter, test, value] with test one of > < == !=.
  void readCondition(const nlohmann::json& c, const std::string& path, const AnimatorController& out,
                     AnimatorController::Transition& transition) {
    // For example, ["speed", ">", 0.1] becomes the index of "speed", Greater and 0.1, and
    // Animator::holds then asks whether the parameter is above 0.1. The one-element form keeps the
    // default test and value of Condition.
    AnimatorController::Condition condition;
    const bool shapeOk = c.is_array() && (c.size() == 1 || c.size() == 3) && c[0].is_string();
    condition.parameter = shapeOk ? out.findParameter(c[0].get<std::string>()) : -1;
    // A wrong shape and an unknown parameter both give -1, so they share this message.
    if (condition.parameter < 0) return fault(path, "expected [parameter] or [parameter, test, value]");
    if (c.size() == 3) {
      bool testFound = false;
      for (const auto& [name, test] : kTests)
        if (c[1].is_string() && c[1].get<std::string>() == name) {
          condition.test = test;
          testFound = true;
        }
      if (!testFound) return fault(path + "/1", "expected \">\", \"<\", \"==\" or \"!=\"");
      if (c[2].is_boolean())
        condition.value = c[2].get<bool>() ? 1.0f : 0.0f;
      else if (c[2].is_number())
        condition.value = c[2].get<float>();
      else
        return fault(path + "/2", "expected a number or true/false");
    }
    transition.conditions.push_back(condition);
  }

  const std::string& m_file;
  Log& m_log;
  bool m_faulty = false;
};

}  // namespace

// The first match wins and -1 means none. During parsing it sees only the states read so far,
// which is how readStates finds duplicates.
int AnimatorController::findState(const std::string& name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return int(i);
  return -1;
}

int AnimatorController::findParameter(const std::string& name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return int(i);
  return -1;
}

AnimatorControllerPtr AnimatorController::parse(const nlohmann::json& document, const std::string& file, Log& log) {
  return ControllerParser(file, log).run(document);
}

}  // namespace engine
