#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/propstorm/scenario/StateHash.h"
#include "engine/app/Game.h"
#include "engine/input/InputObserver.h"

namespace propstorm {

/// Records a live session as a scenario file (docs/scenario.md): the seed, the frame time, the
/// scene, every store key, the coins and the parts as the session starts, what the devices feed
/// the input state frame
/// by frame, and the state hash it ends with, so that `--scenario FILE` plays the same session
/// again and can tell when it did not. Made after the store's first-run values and before the
/// scene loads; the game must step by its fixed frame time while it records.
class SessionRecorder : public engine::InputObserver {
public:
  SessionRecorder(engine::Game& game, int scene);
  ~SessionRecorder() override;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  /// Called after every step of the game: what the devices feed next belongs to the next frame.
  void afterFrame() { ++m_frames; }
  std::uint64_t frames() const { return m_frames; }
  /// The state hash chain so far (see StateHashChain).
  std::string stateHash() const { return m_chain.text(); }
  /// The scenario of the session so far.
  nlohmann::ordered_json scenario() const;
  /// Writes scenario() to `file`; false, with one error line, when it cannot.
  bool write(const std::filesystem::path& file) const;

  void key(std::string_view name, bool held) override;
  void controllerAxis(int number, float value) override;
  void controllerButton(int number, bool held) override;
  void controllerNames(const std::vector<std::string>& names) override;
  void touch(int id, engine::TouchPhase phase, glm::vec2 position) override;
  void mouse(glm::vec2 position, std::uint32_t buttons) override;
  void mouseWheel(float notches) override;
  void screenSize(int width, int height) override;

private:
  struct Entry {
    std::uint64_t frame;
    nlohmann::ordered_json event;  // without "at"
  };
  /// The last entry of this frame when it is of the action `action`, else nullptr.
  Entry* lastOfThisFrame(const char* action);
  void add(nlohmann::ordered_json event);

  engine::Game& m_game;
  int m_scene;
  nlohmann::ordered_json m_store;
  int m_coins = 0;
  nlohmann::ordered_json m_parts = nlohmann::ordered_json::array();
  StateHashChain m_chain;
  std::uint64_t m_frames = 0;
  std::vector<Entry> m_timeline;
};

}  // namespace propstorm
