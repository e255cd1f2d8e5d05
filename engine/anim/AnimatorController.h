#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

/// The state machine an Animator runs, read from a controller file (docs/anim.md): parameters
/// with their kinds and first values, states that play clips, and transitions between them.
struct AnimatorController {
  enum class ParameterKind { Bool, Float, Int, Trigger };
  struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    float initial = 0.0f;  // bools and triggers as 0 or 1
  };
  struct State {
    std::string name;
    std::string clip;  // a clip name of the Animation on the Animator's object
    float speed = 1.0f;
  };
  enum class Test { Greater, Less, Equal, NotEqual };
  struct Condition {
    int parameter = 0;  // index into parameters
    Test test = Test::Equal;
    float value = 1.0f;
  };
  struct Transition {
    int from = -1;  // index into states; -1: from any state
    int to = 0;
    float duration = 0.0f;  // cross-fade, seconds of game time
    float exitTime = -1.0f;  // normalised time of `from` it waits for; below 0: none
    std::vector<Condition> conditions;  // all must hold
  };

  std::vector<Parameter> parameters;
  std::vector<State> states;
  int entry = 0;
  std::vector<Transition> transitions;

  int findState(const std::string& name) const;
  int findParameter(const std::string& name) const;

  /// Reads a controller; faults are logged as "FILE: /json/path: what" and give nullptr.
  static std::shared_ptr<const AnimatorController> parse(const nlohmann::json& document, const std::string& file,
                                                         Log& log);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
