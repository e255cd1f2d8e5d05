#pragma once

#include <string>

#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// The announcer's loudspeaker ("0Rupor"): plays its calls on its own audio source, each new call
/// cutting off the one that plays. The voice clips are wave files under content/sounds/, named
/// without the extension ("announcer/start"), read once when the announcer wakes.
class rupor_voice : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<rupor_voice>& c);

  std::string vStart = "announcer/start";
  std::string vExcel = "announcer/excellent";
  std::string vChoice = "announcer/choose";
  std::string vLastLap = "announcer/last_lap";

  /// 1 start, 3 praise (after 1 s), 4 choose, 5 last lap; 0 and 2 repeat the last call after
  /// 1 s, any other number repeats it at once.
  void rupor_say(int say);

protected:
  void onAwake() override;

private:
  void play(const std::string& clip);
  engine::Sequence later(std::string clip);
  std::string m_last;  // the clip set last
};

}  // namespace race
