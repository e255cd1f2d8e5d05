#include "engine/ui/UiWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Offsets of a window out of sight, in canvas heights.
constexpr float kAbove = -1.0f;
constexpr float kBelow = 1.0f;

}  // namespace

void UiWindow::describe(ClassBuilder<UiWindow>& c) {
  c.field("duration", &UiWindow::duration).field("shown", &UiWindow::shown);
  c.op("Play", &UiWindow::play);
}

void UiWindow::onAwake() {
  // Woken by play() on an object that was inactive from the start: the slide is set up already.
  if (m_state == State::Showing) return;
  if (shown) {
    m_state = State::Shown;
    m_from = m_to = 0.0f;
  } else {
    m_state = State::Hidden;
    m_from = m_to = kBelow;
  }
  m_elapsed = duration;
  applyOffset();
  if (!shown) gameObject().setActive(false);
}

float UiWindow::progress() const {
  if (m_state == State::Shown || m_state == State::Hidden || duration <= 0.0f) return 1.0f;
  return std::clamp(m_elapsed / duration, 0.0f, 1.0f);
}

void UiWindow::play(std::string_view stateName) {
  State next;
  float entry;
  if (stateName == "MainWindowToBottom") {
    next = State::Showing;
    entry = kAbove;
  } else if (stateName == "WindowToTop") {
    next = State::Showing;
    entry = kBelow;
  } else if (stateName == "WindowToBottom") {
    next = State::Hiding;
    entry = 0.0f;
  } else {
    scene().log().error("window \"" + gameObject().name() + "\" has no animation state \"" + std::string(stateName) +
                        "\"");
    return;
  }
  if (m_stateName == stateName && (m_state == State::Showing || m_state == State::Hiding)) return;
  // An inactive window object is hidden, whatever its settings say.
  const bool hidden = m_state == State::Hidden || !gameObject().activeSelf();
  if (next == State::Hiding && hidden) return;
  m_stateName = std::string(stateName);
  // A hidden window slides in from its entry side; a visible one moves on from where it is.
  if (next == State::Showing) {
    startSlide(next, hidden ? entry : currentOffset(), 0.0f);
    gameObject().setActive(true);
  } else {
    startSlide(next, currentOffset(), kBelow);
  }
}

void UiWindow::startSlide(State state, float fromOffset, float toOffset) {
  m_state = state;
  m_from = fromOffset;
  m_to = toOffset;
  m_elapsed = 0.0f;
  shown = state == State::Showing;
  applyOffset();
}

void UiWindow::onFrame() {
  if (m_state != State::Showing && m_state != State::Hiding) return;
  // Real time: windows open while the game is paused.
  m_elapsed += scene().clock().unscaledDeltaTime();
  if (progress() < 1.0f) {
    applyOffset();
    return;
  }
  m_state = m_state == State::Showing ? State::Shown : State::Hidden;
  m_from = m_to;
  applyOffset();
  if (m_state == State::Hidden) gameObject().setActive(false);
}

float UiWindow::currentOffset() const {
  const float t = progress();
  return m_from + (m_to - m_from) * t * t * (3.0f - 2.0f * t);
}

void UiWindow::applyOffset() {
  if (UiRect* rect = gameObject().getComponent<UiRect>()) rect->setAnimationOffset({0.0f, currentOffset()});
}

}  // namespace engine
