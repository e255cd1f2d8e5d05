// Runs a scenario: every entry is due after a whole frame, so times on a frame boundary meet
// exactly that frame whatever rounding the float frame time brings.
#include <algorithm>
#include <cmath>

#include "apps/propstorm/StoredQuality.h"
#include "apps/propstorm/scenario/Scenario.h"
#include "apps/propstorm/scenario/ScenarioContext.h"
#include "foundation/MessageFaults.h"

namespace propstorm {
namespace {

// A thousandth of a frame: closer to a frame boundary than this counts as on it.
constexpr double kFrameTolerance = 1e-3;
// More probe lines and events than this are no one's intent, and would not fit in memory.
constexpr double kMaxDueEntries = 1e7;

// The frame after which something due at `seconds` runs: the first that ends at or after it.
std::uint64_t frameAt(double seconds, double frameTime) {
  const double frames = seconds / frameTime;
  const double nearest = std::round(frames);
  return static_cast<std::uint64_t>(std::abs(frames - nearest) < kFrameTolerance ? nearest : std::ceil(frames));
}

// How many entries schedule() would make, counted before making them.
double dueCount(const Scenario& s, double frameTime, std::uint64_t frames) {
  double count = static_cast<double>(s.timeline.size());
  for (const Probe& p : s.probes) {
    count += static_cast<double>(p.at.size());
    const double span = static_cast<double>(frames) * frameTime - p.from;
    if (p.every > 0 && span >= 0) count += std::floor(span / p.every) + 1;
  }
  return count;
}

std::vector<ScenarioRun::Due> schedule(const Scenario& s, double frameTime, std::uint64_t frames) {
  std::vector<ScenarioRun::Due> due;
  for (std::size_t i = 0; i < s.timeline.size(); ++i) due.push_back({frameAt(s.timeline[i].at, frameTime), 1, i});
  for (std::size_t i = 0; i < s.probes.size(); ++i) {
    const Probe& p = s.probes[i];
    for (double t : p.at) due.push_back({frameAt(t, frameTime), 0, i});
    if (p.every > 0)
      for (std::uint64_t k = 0;; ++k) {
        const std::uint64_t frame = frameAt(p.from + static_cast<double>(k) * p.every, frameTime);
        if (frame > frames) break;
        due.push_back({frame, 0, i});
      }
  }
  // Stable: after one frame, probes keep the file's order and events their order of time, then
  // of the file.
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return std::tie(a.frame, a.kind) < std::tie(b.frame, b.kind); });
  // A probe due twice after one frame prints once.
  due.erase(std::unique(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.kind == 0 && a == b; }),
            due.end());
  return due;
}

double roundedTime(double t) { return std::round(t * 1e6) / 1e6; }

}  // namespace

ScenarioRun::ScenarioRun(engine::Game& game, const Scenario& scenario, std::ostream& out)
    : m_game(game), m_scenario(scenario), m_context(new ScenarioContext{game, scenario.file, out}) {}

ScenarioRun::~ScenarioRun() = default;

bool ScenarioRun::start() {
  m_chain = std::make_unique<StateHashChain>(m_game.scene());
  m_scenario.store.apply(*m_context);
  m_scenario.inventory.apply(*m_context);
  // As at the game's start-up: a preset "QualityImg" is the level the scene draws at.
  applyStoredQuality(m_game.store(), m_game.scene());
  if (!m_game.loadScene(m_scenario.scene)) return false;
  const double frameTime = m_game.options().frameTime;
  m_frames = static_cast<std::uint64_t>(std::llround(m_scenario.seconds / frameTime));
  if (const double count = dueCount(m_scenario, frameTime, m_frames); count > kMaxDueEntries) {
    m_context->error("/probes", "the probes and events would be due " + std::to_string(std::llround(count)) +
                                    " times in " + std::to_string(m_frames) + " frames, more than 10000000");
    return false;
  }
  m_due = schedule(m_scenario, frameTime, m_frames);
  m_errorsBefore = m_game.log().errors().size();
  m_messageErrorsBefore = foundation::MessageFaults::of(m_game.scene()).errorsByName;
  runDue();
  return true;
}

void ScenarioRun::afterFrame() {
  ScenarioContext& run = *m_context;
  ++run.frame;
  run.t = roundedTime(static_cast<double>(run.frame) * m_game.options().frameTime);
  runDue();
}

void ScenarioRun::runDue() {
  ScenarioContext& run = *m_context;
  for (; m_next < m_due.size() && m_due[m_next].frame == run.frame; ++m_next) {
    const Due& d = m_due[m_next];
    if (d.kind == 0) m_scenario.probes[d.index].apply(run);
    else std::visit([&](const auto& event) { event.apply(run); }, m_scenario.timeline[d.index].event);
  }
}

bool ScenarioRun::finished() const { return m_context->frame >= m_frames || m_game.quitRequested(); }

bool ScenarioRun::finish() {
  const ScenarioContext& run = *m_context;
  nlohmann::ordered_json line{{"end", true},
                              {"t", run.t},
                              {"frames", run.frame},
                              {"errors", m_game.log().errors().size() - m_errorsBefore}};
  nlohmann::ordered_json byMessage = nlohmann::ordered_json::object();
  for (const auto& [name, count] : foundation::MessageFaults::of(m_game.scene()).errorsByName) {
    const auto before = m_messageErrorsBefore.find(name);
    const int added = count - (before == m_messageErrorsBefore.end() ? 0 : before->second);
    if (added > 0) byMessage[name] = added;
  }
  if (!byMessage.empty()) line["errorsByMessage"] = std::move(byMessage);
  const std::string hash = m_chain->text();
  line["stateHash"] = hash;
  const bool same = !m_scenario.recordedStateHash || *m_scenario.recordedStateHash == hash;
  if (m_scenario.recordedStateHash) line["sameAsRecorded"] = same;
  run.out << line.dump() << '\n';
  run.out.flush();
  if (!same)
    m_game.log().error(m_scenario.file + ": /stateHash: the replay ended in state " + hash + ", recorded as " +
                       *m_scenario.recordedStateHash);
  return same;
}

bool runScenario(engine::Game& game, const Scenario& scenario, std::ostream& out) {
  ScenarioRun run(game, scenario, out);
  if (!run.start()) return false;
  while (!run.finished()) {
    game.step();
    run.afterFrame();
  }
  return run.finish();
}

}  // namespace propstorm
