#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/core/SlotList.h"

namespace engine {

class Clock;
class Log;

/// Runs the timed sequences of one scene. Sleeping sequences sit in timer queues ordered by wake
/// time, so they cost nothing per frame. Sequences due in the same frame resume in the order of
/// their wake times, ties in the order they started waiting.
class SequenceScheduler {
public:
  SequenceScheduler(const Clock& clock, Log& log);
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  /// Runs `sequence` up to its first wait and keeps it until it ends or is stopped. Returns an
  /// empty id when it ended without waiting.
  SequenceId start(Sequence sequence);
  /// Ends a sequence; one that is running right now ends at its next wait. Stale ids are ignored.
  void stop(SequenceId id);
  bool isRunning(SequenceId id) const;
  /// Sequences started and not yet ended.
  std::size_t count() const { return m_live; }

  /// Resumes the sequences waiting for the end of a physics step.
  void resumeAfterPhysicsStep();
  /// Resumes, in this order, sequences waiting for the next frame, real-time waits that have
  /// ended and game-time waits that have ended. Waits that began in this frame (in its steps or
  /// during this call, even waits of 0 s) end at the earliest in the next frame.
  void resumeFrame();

  // Used by the awaitables of Sequence.h.
  void sleepGameTime(Sequence::Handle leaf, double seconds);
  void sleepRealtime(Sequence::Handle leaf, double seconds);
  void waitNextFrame(Sequence::Handle leaf);
  void waitNextPhysicsStep(Sequence::Handle leaf);
  /// The innermost running coroutine of a sequence changed (a nested sequence began or ended).
  void setLeaf(SequenceId id, Sequence::Handle leaf);
  void markFinished(SequenceId id);
  void reportException(SequenceId id);
  bool isStopping(SequenceId id) const;

private:
  struct Slot {
    Sequence::Handle root;
    Sequence::Handle leaf;
    std::uint32_t generation = 1;
    std::uint32_t waitSerial = 0;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };
  struct Timer {
    double when;
    std::uint64_t serial;
    SequenceId id;
    std::uint32_t waitSerial;
    std::uint64_t frame;  // the clock's frame count when the wait began
  };
  struct Waiter {
    SequenceId id;
    std::uint32_t waitSerial;
    std::uint64_t frame = 0;  // the clock's frame count when the wait began
  };

  Slot* find(SequenceId id);
  const Slot* find(SequenceId id) const;
  Waiter beginWait(Sequence::Handle leaf);
  void pushTimer(std::vector<Timer>& heap, double when, Sequence::Handle leaf);
  void drainTimers(std::vector<Timer>& heap, double now);
  void drainList(std::vector<Waiter>& list, std::vector<Waiter>& spare);
  void drainNextFrame();
  void resume(const Waiter& waiter);
  void release(std::uint32_t slot);

  const Clock& m_clock;
  Log& m_log;
  SlotList<Slot> m_sequences;
  std::vector<Timer> m_gameTimers;
  std::vector<Timer> m_realTimers;
  std::vector<Timer> m_heldTimers;
  std::vector<Waiter> m_nextFrame;
  std::vector<Waiter> m_nextFrameSpare;
  std::vector<Waiter> m_nextPhysics;
  std::vector<Waiter> m_nextPhysicsSpare;
  std::uint64_t m_timerSerial = 0;
  std::size_t m_live = 0;
};

}  // namespace engine
