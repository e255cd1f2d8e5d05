#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Game.h"
#include "engine/core/Log.h"
#include "engine/scene/BehaviourRegistry.h"

namespace propstorm {

/// A scripted run of the game (docs/scenario.md): store keys set before the scene loads, a
/// timeline of input values, messages and changes, and probes that print what named objects
/// hold as JSON lines. Times are seconds of run time (frames × frame time, whatever the game's
/// time scale).
struct Scenario {
  struct Event {
    double at = 0.0;
    std::string jsonPath;  // where the event stands in the file, for error lines
    nlohmann::json step;   // the validated event object
  };
  struct ProbeTarget {
    std::string object;               // path of names, "Drone/Cameras/FPV"
    bool transform = true;            // print position, rotation (Euler) and scale
    std::vector<std::string> fields;  // "Class.field", or "Class" for all its settings
  };
  struct Probe {
    std::vector<double> at;  // single times
    double every = 0.0;      // and/or a period from `from`
    double from = 0.0;
    std::vector<ProbeTarget> objects;
    std::vector<std::string> storeKeys;
  };

  std::string file;
  int scene = 0;
  std::optional<std::uint64_t> seed;
  std::optional<float> frameTime;
  double seconds = 10.0;
  nlohmann::json store = nlohmann::json::object();
  std::vector<Event> events;  // sorted by time, file order within one time
  std::vector<Probe> probes;
};

/// Reads and checks a scenario file; every fault is logged as one line naming the file and the
/// JSON path, and nothing is returned.
std::optional<Scenario> readScenario(const std::string& file, const engine::BehaviourRegistry& registry,
                                     engine::Log& log);
std::optional<Scenario> parseScenario(const nlohmann::json& document, const std::string& file,
                                      const engine::BehaviourRegistry& registry, engine::Log& log);

/// One scenario run, frame by frame, for a loop that steps the game itself (headless, or the
/// window drawing each frame): start(), then after every game step afterFrame() until finished(),
/// then finish() for the closing line.
class ScenarioRun {
public:
  ScenarioRun(engine::Game& game, const Scenario& scenario, std::ostream& out);
  /// Presets the store, loads the scene and applies what is due at time 0; false when the scene
  /// failed to load.
  bool start();
  /// Applies the probes and timeline events due after one more frame.
  void afterFrame();
  /// The scenario's seconds have run, or the game quits.
  bool finished() const;
  /// Writes the closing line.
  void finish();

private:
  double time() const;
  void probesDue(double t);
  void eventsDue(double t);

  engine::Game& m_game;
  const Scenario& m_scenario;
  std::ostream& m_out;
  std::uint64_t m_frames = 0, m_frame = 0;
  std::size_t m_errorsBefore = 0, m_nextEvent = 0;
  std::vector<double> m_nextPeriodic;
  std::vector<std::size_t> m_nextSingle;
};

/// Runs a scenario on `game` and writes its probe lines, then one closing line
/// {"end": true, "t": ..., "frames": ..., "errors": N} with the number of error lines logged.
/// Returns false when the scenario could not run (its scene failed to load).
bool runScenario(engine::Game& game, const Scenario& scenario, std::ostream& out);

}  // namespace propstorm
