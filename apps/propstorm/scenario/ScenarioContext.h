#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/app/Game.h"
#include "engine/core/GameObject.h"

namespace propstorm {

/// What the entries of a running scenario act on: the game, the frame the run is at, the output
/// for probe lines, and the log lines that name the scenario file.
struct ScenarioContext {
  engine::Game& game;
  const std::string& file;
  std::ostream& out;
  std::uint64_t frame = 0;
  /// Run time of `frame` in seconds, rounded to microseconds as printed.
  double t = 0.0;

  /// The object at a path of names from any object down ("Drone/Cameras/FPV"); a part "#N" is
  /// the object's child number N ("Check_Finish_all/#0"). Inactive objects are found too.
  engine::GameObject* find(const std::string& path) const;
  /// One line "FILE: PATH: message" at that level.
  void error(const std::string& jsonPath, const std::string& message) const;
  void warning(const std::string& jsonPath, const std::string& message) const;
};

/// The last behaviour of class `className` on `object`: the one a scene file's settings reach.
engine::Behaviour* componentNamed(const engine::GameObject& object, const std::string& className);

/// The object at `path` in `scene` (see ScenarioContext::find).
engine::GameObject* findByPath(engine::Scene& scene, const std::string& path);

}  // namespace propstorm
