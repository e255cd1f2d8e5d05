#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class SequenceScheduler;

/// Names a running timed sequence (slot and generation) so it can be stopped.
struct SequenceId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no sequence
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const SequenceId&, const SequenceId&) = default;
};

/// A timed sequence: a coroutine that runs in steps separated by waits. Start it with
/// Behaviour::startSequence; inside, `co_await wait(s)`, `wait_realtime(s)`, `next_frame()`,
/// `next_physics_step()`, or `co_await` another Sequence to run it to its end first.
class [[nodiscard]] Sequence {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    SequenceId sequence;
    std::coroutine_handle<promise_type> continuation;  // the sequence awaiting this one

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Awaiting a sequence inside another runs it at once; the outer one goes on when it ends.
  bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
  std::coroutine_handle<> await_suspend(Handle outer) noexcept;
  void await_resume() const noexcept {}

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle release() { return std::exchange(m_handle, {}); }

private:
  explicit Sequence(Handle handle) : m_handle(handle) {}
  Handle m_handle;
};

/// Waits `seconds` of scaled game time; a time scale of 0 holds the sequence.
struct WaitGameTime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct WaitRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Waits for the sequence phase of the next frame.
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Waits until just after the next physics step.
struct WaitNextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitGameTime wait(double seconds) { return {seconds}; }
inline WaitRealtime wait_realtime(double seconds) { return {seconds}; }
inline WaitNextFrame next_frame() { return {}; }
inline WaitNextPhysicsStep next_physics_step() { return {}; }

}  // namespace engine
