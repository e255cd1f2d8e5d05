#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apps/propstorm/scenario/Probe.h"
#include "apps/propstorm/scenario/StateHash.h"
#include "apps/propstorm/scenario/TimelineEvents.h"
#include "engine/app/Game.h"
#include "engine/core/Log.h"
#include "engine/scene/BehaviourRegistry.h"

namespace propstorm {

/// A scripted run of the game (docs/scenario.md), read once into typed values: store keys set
/// before the scene loads, a timeline of input values, messages and changes, and probes that
/// print what named objects hold as JSON lines. Times are seconds of run time (frames × frame
/// time, whatever the game's time scale).
struct Scenario {
  struct Entry {
    double at = 0.0;
    std::string jsonPath;  // where the event stands in the file
    TimelineEvent event;
  };

  std::string file;
  int scene = 0;
  std::optional<std::uint64_t> seed;
  std::optional<float> frameTime;
  double seconds = 10.0;
  StoreEvent store;
  InventoryPreset inventory;
  std::vector<Entry> timeline;  // sorted by time, file order within one time
  std::vector<Probe> probes;
  /// The state hash a recorded session ended with (16 hexadecimal digits), to compare the
  /// replay's with.
  std::optional<std::string> recordedStateHash;
};

/// Reads and checks a scenario file; every fault is logged as one line naming the file and the
/// JSON path, and nothing is returned.
std::optional<Scenario> readScenario(const std::string& file, const engine::BehaviourRegistry& registry,
                                     engine::Log& log);
std::optional<Scenario> parseScenario(const nlohmann::json& document, const std::string& file,
                                      const engine::BehaviourRegistry& registry, engine::Log& log);

struct ScenarioContext;

/// One scenario run, frame by frame, for a loop that steps the game itself (headless, or the
/// window drawing each frame): start(), then after every game step afterFrame() until finished(),
/// then finish() for the closing line. Every entry is due after a whole frame: the first frame
/// that ends at or after its time (a time within a thousandth of a frame of a boundary is on it);
/// after one frame the probes print before the events act.
class ScenarioRun {
public:
  ScenarioRun(engine::Game& game, const Scenario& scenario, std::ostream& out);
  ~ScenarioRun();
  /// Presets the store, loads the scene and applies what is due at time 0; false when the scene
  /// failed to load or the probes would be due more than ten million times (one error line).
  bool start();
  /// Applies the probes and timeline events due after one more frame.
  void afterFrame();
  /// The scenario's seconds have run, or the game quits.
  bool finished() const;
  /// Writes the closing line {"end": true, "t": ..., "frames": ..., "errors": N, "stateHash":
  /// ...}, N being the error lines logged while it ran, with "errorsByMessage" naming the scene
  /// messages that caused some, and "sameAsRecorded" for a recorded session. False when the
  /// state hash differs from the recorded one (with one error line).
  bool finish();

  /// One entry due after frame `frame`: kind 0 a probe, 1 a timeline event, by index.
  struct Due {
    std::uint64_t frame;
    int kind;
    std::size_t index;
    auto operator<=>(const Due&) const = default;
  };

private:
  void runDue();

  engine::Game& m_game;
  const Scenario& m_scenario;
  std::unique_ptr<ScenarioContext> m_context;
  std::unique_ptr<StateHashChain> m_chain;
  std::uint64_t m_frames = 0;
  std::vector<Due> m_due;
  std::size_t m_next = 0;
  std::size_t m_errorsBefore = 0;
  std::map<std::string, int, std::less<>> m_messageErrorsBefore;
};

/// Runs a scenario headless on `game` (start, step and afterFrame until finished, finish).
/// Returns false when the scenario could not run (its scene failed to load) or did not end in
/// the state it was recorded with.
bool runScenario(engine::Game& game, const Scenario& scenario, std::ostream& out);

}  // namespace propstorm
