#pragma once

namespace engine {

/// The kinds of input device a player has at hand when the game starts.
struct InputDevicePresence {
  bool touchScreen = false;
  bool controller = false;
};

}  // namespace engine
