#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace propstorm {

class ScenarioReader;
struct ScenarioContext;

/// What one probe prints, each time it is due, as JSON lines (docs/scenario.md).
struct Probe {
  struct Target {
    std::string object;                   // path, "Drone/Cameras/FPV"
    bool transform = true;                // position, rotation (Euler) and scale
    bool body = false;                    // the Rigidbody's velocity and angular velocity
    std::vector<std::string> fields;      // "Class.field", or "Class" for all its settings
    std::vector<std::string> references;  // "Class.field" of object references: name, active
  };
  std::vector<double> at;  // single times in seconds
  double every = 0.0;      // and/or a period from `from`
  double from = 0.0;
  std::vector<Target> objects;
  std::vector<std::string> storeKeys;
  bool clock = false;  // the game time scale and the physics step count

  static std::optional<Probe> read(ScenarioReader& r, const nlohmann::json& j, const std::string& path);
  void apply(ScenarioContext& run) const;
};

}  // namespace propstorm
