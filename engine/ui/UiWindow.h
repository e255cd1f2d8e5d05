#pragma once

#include <string>
#include <string_view>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// A window of the interface, shown and hidden by playing animation states on it:
/// "MainWindowToBottom" slides it down from above the screen into place, "WindowToTop" slides it
/// up from below into place, "WindowToBottom" slides it down out of sight. Each slide takes
/// `duration` seconds of real time (it runs while the game is paused). Showing activates the
/// window's object first; a finished hide deactivates it, so its widgets can neither be clicked
/// nor focused. The object needs a UiRect, which the slide moves.
class UiWindow : public Behaviour {
public:
  static void describe(ClassBuilder<UiWindow>& c);

  enum class State { Hidden, Showing, Shown, Hiding };

  /// Seconds of real time per slide.
  float duration = 0.3f;
  /// Whether the window is (or is becoming) shown; set in the scene, it is the start state
  /// (false: the object is deactivated when it wakes).
  bool shown = true;

  /// Plays one of the three states above (message operation "Play"); any other name logs one
  /// error line and changes nothing. Playing a state again while it runs leaves it running.
  void play(std::string_view stateName);
  State state() const { return m_state; }
  /// The state played last, empty before any.
  const std::string& stateName() const { return m_stateName; }
  /// 0..1 through the slide now running (1 when none is).
  float progress() const;

protected:
  void onAwake() override;
  void onFrame() override;

private:
  void startSlide(State state, float fromOffset, float toOffset);
  float currentOffset() const;
  void applyOffset();

  State m_state = State::Shown;
  std::string m_stateName;
  float m_elapsed = 0.0f;
  float m_from = 0.0f;  // vertical offset at the start and end of the slide, in canvas heights
  float m_to = 0.0f;
};

}  // namespace engine
