// Device calls become timeline events at the frame they came before. Streams that only the last
// value of a frame can matter for (pointer motion, a stick's axis, a finger's moves) keep one
// event per frame, so a minute of play stays a small file; presses and releases all stay, since a
// press and release within one frame still counts as a press.
#include "apps/propstorm/scenario/SessionRecorder.h"

#include <fstream>

#include "engine/scene/FieldCodec.h"

namespace propstorm {

using nlohmann::ordered_json;

namespace {

ordered_json pairJson(glm::vec2 v) { return {engine::floatJson(v.x), engine::floatJson(v.y)}; }

const char* phaseName(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began: return "began";
    case engine::TouchPhase::Moved: return "moved";
    case engine::TouchPhase::Ended: return "ended";
    default: return "cancelled";
  }
}

}  // namespace

SessionRecorder::SessionRecorder(engine::Game& game, int scene)
    : m_game(game), m_scene(scene), m_store(ordered_json::object()), m_chain(game.scene()) {
  engine::Store& store = game.store();
  // Typed, so that a float that happens to be whole reads back as a float.
  for (const std::string& key : store.keys()) {
    switch (store.typeOf(key)) {
      case engine::Store::Type::Int: m_store[key] = store.getInt(key); break;
      case engine::Store::Type::Float: m_store[key] = {{"float", engine::floatJson(store.getFloat(key))}}; break;
      case engine::Store::Type::String: m_store[key] = {{"string", store.getString(key)}}; break;
      case engine::Store::Type::Absent: break;
    }
  }
  m_coins = store.coins();
  for (const std::string& part : store.ownedParts())
    m_parts.push_back({{"name", part}, {"selected", store.isPartSelected(part)}});
  game.input().setObserver(this);
}

SessionRecorder::~SessionRecorder() { m_game.input().setObserver(nullptr); }

SessionRecorder::Entry* SessionRecorder::lastOfThisFrame(const char* action) {
  if (m_timeline.empty() || m_timeline.back().frame != m_frames || !m_timeline.back().event.contains(action))
    return nullptr;
  return &m_timeline.back();
}

void SessionRecorder::add(ordered_json event) { m_timeline.push_back({m_frames, std::move(event)}); }

void SessionRecorder::key(std::string_view name, bool held) { add({{"key", name}, {"down", held}}); }

void SessionRecorder::controllerAxis(int number, float value) {
  // Axes have no presses: only the value an axis ends the frame on is read.
  for (auto e = m_timeline.rbegin(); e != m_timeline.rend() && e->frame == m_frames; ++e)
    if (e->event.contains("controllerAxis") && e->event["controllerAxis"] == number) {
      e->event["value"] = engine::floatJson(value);
      return;
    }
  add({{"controllerAxis", number}, {"value", engine::floatJson(value)}});
}

void SessionRecorder::controllerButton(int number, bool held) {
  add({{"controllerButton", number}, {"down", held}});
}

void SessionRecorder::controllerNames(const std::vector<std::string>& names) { add({{"controllers", names}}); }

void SessionRecorder::touch(int id, engine::TouchPhase phase, glm::vec2 position) {
  Entry* last = lastOfThisFrame("touch");
  if (phase == engine::TouchPhase::Moved && last && last->event["touch"] == id && last->event["phase"] == "moved") {
    last->event["position"] = pairJson(position);
    return;
  }
  add({{"touch", id}, {"phase", phaseName(phase)}, {"position", pairJson(position)}});
}

void SessionRecorder::mouse(glm::vec2 position, std::uint32_t buttons) {
  Entry* last = lastOfThisFrame("mouse");
  if (last && last->event["buttons"] == buttons) {
    last->event["mouse"] = pairJson(position);
    return;
  }
  add({{"mouse", pairJson(position)}, {"buttons", buttons}});
}

void SessionRecorder::mouseWheel(float notches) { add({{"wheel", engine::floatJson(notches)}}); }

void SessionRecorder::screenSize(int width, int height) { add({{"screen", {width, height}}}); }

ordered_json SessionRecorder::scenario() const {
  const double frameTime = m_game.options().frameTime;
  ordered_json timeline = ordered_json::array();
  for (const Entry& e : m_timeline) {
    ordered_json event{{"at", static_cast<double>(e.frame) * frameTime}};
    event.update(e.event);
    timeline.push_back(std::move(event));
  }
  return {
      {"description", "A session recorded with propstorm --record"},
      {"scene", m_scene},
      {"seed", m_game.options().seed},
      {"frameTime", engine::floatJson(m_game.options().frameTime)},
      {"seconds", static_cast<double>(m_frames) * frameTime},
      {"store", m_store},
      {"coins", m_coins},
      {"parts", m_parts},
      {"timeline", std::move(timeline)},
      {"probes", ordered_json::array({{{"every", 1.0}, {"objects", {{{"object", "Drone"}, {"body", true}}}}, {"clock", true}}})},
      {"stateHash", m_chain.text()},
  };
}

bool SessionRecorder::write(const std::filesystem::path& file) const {
  // One event to a line: a reader of a bug report scrolls through the timeline.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const ordered_json all = scenario();
  out << "{";
  const char* separator = "\n";
  for (const auto& [key, value] : all.items()) {
    out << separator << ' ' << ordered_json(key).dump() << ": ";
    separator = ",\n";
    if (key != "timeline" || value.empty()) {
      out << value.dump();
      continue;
    }
    out << '[';
    for (std::size_t i = 0; i < value.size(); ++i) out << (i ? ",\n  " : "\n  ") << value[i].dump();
    out << "\n ]";
  }
  out << "\n}\n";
  out.close();
  if (!out) {
    m_game.log().error(file.string() + ": could not write the recorded session");
    return false;
  }
  return true;
}

}  // namespace propstorm
