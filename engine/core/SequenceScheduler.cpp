/*
 * Runs coroutines that suspend on time, frames or physics steps and resumes them when their wait
 * is over. start() stores the coroutine in a slot and resumes it; each wait records a ticket of
 * sequence id and wait serial in a heap or list, and the drains hand these tickets back to
 * resume(), which drops those that no longer match. Nested sequences share the slot of the
 * outermost one, and the slot's leaf is the frame to continue. An ended sequence is destroyed in
 * resume() after control has come back, one stopped while it waits directly in stop().
 */
#include "engine/core/SequenceScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/EarliestOnTop.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Negative, infinite and NaN waits become 0 s; a NaN wake time would break the ordering that the
// heap depends on.
double sanitize(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

}  // namespace

SequenceScheduler::SequenceScheduler(const Clock& clock, Log& log) : m_clock(clock), m_log(log) {}

SequenceScheduler::~SequenceScheduler() {
  for (Slot& slot : m_sequences.slots)
    if (slot.live && slot.root) slot.root.destroy();
}

SequenceScheduler::Slot* SequenceScheduler::find(SequenceId id) {
  if (!id || id.slot >= m_sequences.slots.size()) return nullptr;
  Slot& slot = m_sequences.slots[id.slot];
  return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

const SequenceScheduler::Slot* SequenceScheduler::find(SequenceId id) const {
  return const_cast<SequenceScheduler*>(this)->find(id);
}

SequenceId SequenceScheduler::start(Sequence sequence) {
  Sequence::Handle root = sequence.release();
  if (!root) return {};
  const std::uint32_t index = m_sequences.acquire();
  Slot& slot = m_sequences.slots[index];
  slot.root = root;
  slot.leaf = root;
  slot.live = true;
  slot.stopRequested = slot.finished = false;
  ++m_live;
  const SequenceId id{index, slot.generation};
  root.promise().scheduler = this;
  root.promise().sequence = id;
  resume({id, slot.waitSerial});
  // The first step may already have ended the sequence and freed its slot, so the id is looked up
  // anew.
  return isRunning(id) ? id : SequenceId{};
}

void SequenceScheduler::stop(SequenceId id) {
  Slot* slot = find(id);
  if (!slot) return;
  // A running coroutine must not be destroyed from within its own step, so it is only marked;
  // resume() releases it once the step returns.
  if (slot->running)
    slot->stopRequested = true;
  else
    release(id.slot);
}

bool SequenceScheduler::isRunning(SequenceId id) const {
  const Slot* slot = find(id);
  return slot && !slot->stopRequested && !slot->finished;
}

bool SequenceScheduler::isStopping(SequenceId id) const {
  const Slot* slot = find(id);
  return !slot || slot->stopRequested;
}

void SequenceScheduler::release(std::uint32_t index) {
  Slot& slot = m_sequences.slots[index];
  // The slot is emptied and given back before the frame is destroyed, so destructors in the frame
  // that call into the scheduler find its state settled.
  Sequence::Handle root = slot.root;
  slot.root = slot.leaf = {};
  slot.live = false;
  m_sequences.release(index);
  --m_live;
  // Destroying the outermost frame also destroys the nested sequences it is awaiting.
  if (root) root.destroy();
}

void SequenceScheduler::resume(const Waiter& waiter) {
  Slot* slot = find(waiter.id);
  // The id match fails once the slot is released, the serial match once the sequence has begun a
  // later wait.
  if (!slot || slot->waitSerial != waiter.waitSerial || slot->stopRequested) return;
  slot->running = true;
  slot->leaf.resume();
  // The step may have started other sequences and grown the slots: look the slot up again.
  Slot& after = m_sequences.slots[waiter.id.slot];
  after.running = false;
  if (after.finished || after.stopRequested) release(waiter.id.slot);
}

SequenceScheduler::Waiter SequenceScheduler::beginWait(Sequence::Handle leaf) {
  const SequenceId id = leaf.promise().sequence;
  Slot* slot = find(id);
  if (!slot) return {};
  slot->leaf = leaf;
  // Raising the serial makes tickets from earlier waits of this sequence void: after serial 4
  // becomes 5, resume() ignores a ticket with 4.
  return {id, ++slot->waitSerial, m_clock.frameCount()};
}

void SequenceScheduler::pushTimer(std::vector<Timer>& heap, double when, Sequence::Handle leaf) {
  const Waiter w = beginWait(leaf);
  if (!w.id) return;
  heap.push_back({when, m_timerSerial++, w.id, w.waitSerial, w.frame});
  std::push_heap(heap.begin(), heap.end(), EarliestOnTop{});
}

void SequenceScheduler::sleepGameTime(Sequence::Handle leaf, double seconds) {
  pushTimer(m_gameTimers, m_clock.time() + sanitize(seconds), leaf);
}

void SequenceScheduler::sleepRealtime(Sequence::Handle leaf, double seconds) {
  pushTimer(m_realTimers, m_clock.realtime() + sanitize(seconds), leaf);
}

void SequenceScheduler::waitNextFrame(Sequence::Handle leaf) {
  const Waiter w = beginWait(leaf);
  if (w.id) m_nextFrame.push_back(w);
}

void SequenceScheduler::waitNextPhysicsStep(Sequence::Handle leaf) {
  const Waiter w = beginWait(leaf);
  if (w.id) m_nextPhysics.push_back(w);
}

void SequenceScheduler::setLeaf(SequenceId id, Sequence::Handle leaf) {
  if (Slot* slot = find(id)) slot->leaf = leaf;
}

void SequenceScheduler::markFinished(SequenceId id) {
  if (Slot* slot = find(id)) slot->finished = true;
}

void SequenceScheduler::reportException(SequenceId id) {
  m_log.error("a timed sequence ended with an exception and was stopped");
  if (Slot* slot = find(id)) slot->stopRequested = true;
}

void SequenceScheduler::drainList(std::vector<Waiter>& list, std::vector<Waiter>& spare) {
  // Swap first: waits registered while draining belong to the next round.
  spare.clear();
  spare.swap(list);
  for (const Waiter& w : spare) resume(w);
  spare.clear();
}

void SequenceScheduler::drainNextFrame() {
  // The list is in the order the waits began, so those begun in this frame (before or during
  // this drain) are its tail; they stay for the next frame.
  const std::uint64_t frame = m_clock.frameCount();
  m_nextFrameSpare.clear();
  m_nextFrameSpare.swap(m_nextFrame);
  // With waits begun in frames 4, 4 and 5, the drain of frame 5 resumes the first two and holds
  // the third.
  const auto firstHeld = std::find_if(m_nextFrameSpare.begin(), m_nextFrameSpare.end(),
                                      [frame](const Waiter& w) { return w.frame >= frame; });
  for (auto it = m_nextFrameSpare.begin(); it != firstHeld; ++it) resume(*it);
  // Held waits go in front of those begun during the drain, which keeps the list in the order that
  // the search above relies on.
  m_nextFrame.insert(m_nextFrame.begin(), firstHeld, m_nextFrameSpare.end());
  m_nextFrameSpare.clear();
}

void SequenceScheduler::drainTimers(std::vector<Timer>& heap, double now) {
  // Timers begun in this frame, also by the sequences resumed here and in the other heap, may be
  // due already (a wait of 0 s); they are set aside and go back for the next frame.
  const std::uint64_t frame = m_clock.frameCount();
  while (!heap.empty() && heap.front().when <= now + Clock::kTimeTolerance) {
    std::pop_heap(heap.begin(), heap.end(), EarliestOnTop{});
    const Timer top = heap.back();
    heap.pop_back();
    // A 0 s wait begun in frame 7 is due at once but carries frame 7, so it is held and can resume
    // in frame 8.
    if (top.frame >= frame)
      m_heldTimers.push_back(top);
    else
      resume({top.id, top.waitSerial});
  }
  for (const Timer& held : m_heldTimers) {
    heap.push_back(held);
    std::push_heap(heap.begin(), heap.end(), EarliestOnTop{});
  }
  m_heldTimers.clear();
}

void SequenceScheduler::resumeAfterPhysicsStep() { drainList(m_nextPhysics, m_nextPhysicsSpare); }

void SequenceScheduler::resumeFrame() {
  drainNextFrame();
  drainTimers(m_realTimers, m_clock.realtime());
  drainTimers(m_gameTimers, m_clock.time());
}

// The exception goes no further: the sequence is marked as stopping, so FinalAwaiter leaves an
// outer sequence suspended and resume() destroys the whole chain.
void Sequence::promise_type::unhandled_exception() noexcept {
  if (scheduler) scheduler->reportException(sequence);
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& p = finished.promise();
  if (p.continuation && p.scheduler && !p.scheduler->isStopping(p.sequence)) {
    p.scheduler->setLeaf(p.sequence, p.continuation);
    return p.continuation;
  }
  // Only the outermost sequence has no continuation, so only its end finishes the slot; its frame
  // is still in use here and is destroyed later by resume().
  if (!p.continuation && p.scheduler) p.scheduler->markFinished(p.sequence);
  return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (m_handle) m_handle.destroy();
    m_handle = std::exchange(other.m_handle, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (m_handle) m_handle.destroy();
}

// Starts the nested sequence within the same step: it takes over the outer one's scheduler and id,
// becomes the leaf, and gets control directly through the returned handle.
std::coroutine_handle<> Sequence::await_suspend(Handle outer) noexcept {
  promise_type& inner = m_handle.promise();
  inner.scheduler = outer.promise().scheduler;
  inner.sequence = outer.promise().sequence;
  inner.continuation = outer;
  if (inner.scheduler) inner.scheduler->setLeaf(inner.sequence, m_handle);
  return m_handle;
}

void WaitGameTime::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().scheduler->sleepGameTime(h, seconds);
}
void WaitRealtime::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().scheduler->sleepRealtime(h, seconds);
}
void WaitNextFrame::await_suspend(Sequence::Handle h) const noexcept { h.promise().scheduler->waitNextFrame(h); }
void WaitNextPhysicsStep::await_suspend(Sequence::Handle h) const noexcept {
  h.promise().scheduler->waitNextPhysicsStep(h);
}

}  // namespace engine
