#pragma once

#include <filesystem>
#include <functional>

namespace engine {

class Game;

/// How the game window runs.
struct WindowRunOptions {
  /// Window size in pixels (ignored with fullscreen, which takes the desktop's size).
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// When set: runs frames of the game's fixed frame time until `screenshotAt` seconds have
  /// run, writes the picture there as a PNG and stops.
  std::filesystem::path screenshotFile;
  double screenshotAt = 0.0;
  /// Stops after this many seconds of frames; negative: runs until the game quits.
  double seconds = -1.0;
  /// Every frame steps the game by its fixed frame time, and frames are paced to that time in
  /// real time: a recorded session, which a replay meets frame for frame.
  bool fixedFrameTime = false;
  /// Called after every step of the game, before the frame is drawn (a scripted run feeds its
  /// timeline here).
  std::function<void()> afterStep;
};

/// Runs the game in a window: each frame polls the window's events (for the input devices and
/// the interface), steps the game by the real frame time, draws the scene from its cameras, then
/// the interface, and shows the picture with vsync, paced to the scene clock's target frame
/// rate. While the window is minimised the game does not step. Returns the process's exit code:
/// 0, or 2 with one line on stderr when no window can be opened.
int runWindowed(Game& game, const WindowRunOptions& options);

}  // namespace engine
