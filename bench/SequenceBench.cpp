// Timed sequences: the cost of one resume against a plain callback in a timer queue, and the
// frame cost of a scene with 10 000 sleeping sequences against the same scene with none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Comparison.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/app/SceneSetup.h"
#include "engine/core/SequenceScheduler.h"

namespace {

// The first pair runs one schedule twice: resumeSequences moves the clock and resumes the scene's
// sequences by hand, while resumeCallbacks replays it through the CallbackTimers heap. In both,
// 1000 waiters wake once per frame and wait again. sceneFrame instead times whole scene steps,
// with sleepers that never come due.
constexpr int kWaiters = 1000;
constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public engine::Behaviour {
public:
  engine::Sequence tick(double period) {
    // Never finishes; each resume counts once and suspends again.
    for (;;) {
      ++count;
      co_await engine::wait(period);
    }
  }
  // About 31 years of scene time, so it stays asleep for the whole run.
  engine::Sequence sleep() { co_await engine::wait(1e9); }
  void onFrame() override { ++frames; }
  long count = 0;
  long frames = 0;
};

// Every frame each of kWaiters sequences wakes once and waits again.
void resumeSequences(benchmark::State& state) {
  engine::Log log;
  engine::SceneSetup setup(nullptr, log);
  engine::Scene& scene = setup.scene();
  auto& ticker = scene.createObject("ticker").addComponent<Ticker>();
  // Half a frame rather than a whole one, so that each wait is due by the next frame even after
  // rounding.
  for (int i = 0; i < kWaiters; ++i) ticker.startSequence(ticker.tick(kFrame * 0.5));
  scene.step(kFrame);  // first waits grow the queue to its size
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    engine::Clock& clock = scene.clock();
    // The clock must advance first, or resumeFrame would find no wait due.
    clock.beginFrame(kFrame);
    scene.sequences().resumeFrame();
  }
  state.counters["allocs_per_wait"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations() * kWaiters);
  state.SetItemsProcessed(state.iterations() * kWaiters);
}

// The same schedule with plain function-pointer callbacks in a timer heap.
struct Callback {
  double when;
  std::uint64_t serial;
  void (*fn)(void*, double);
  void* context;
};
struct LaterCallback {
  bool operator()(const Callback& a, const Callback& b) const {
    // Standard heaps keep the greatest element in front, so the comparison is reversed to bring up
    // the earliest time. Equal times go by serial: of two entries due at 0.1, serial 7 runs before
    // serial 9.
    return a.when != b.when ? a.when > b.when : a.serial > b.serial;
  }
};
struct CallbackTimers {
  std::vector<Callback> heap;
  std::uint64_t serial = 0;
  void add(double when, void (*fn)(void*, double), void* context) {
    heap.push_back({when, serial++, fn, context});
    std::push_heap(heap.begin(), heap.end(), LaterCallback{});
  }
  void run(double now) {
    // Entries added by callbacks during this run get serials from here on and are left for a later
    // run, so a callback that re-adds itself cannot keep the loop going.
    const std::uint64_t firstNew = serial;
    while (!heap.empty() && heap.front().when <= now && heap.front().serial < firstNew) {
      std::pop_heap(heap.begin(), heap.end(), LaterCallback{});
      // Copied and popped before the call, because fn may add an entry and make the vector
      // reallocate.
      const Callback c = heap.back();
      heap.pop_back();
      c.fn(c.context, now);
    }
  }
};
struct CallbackTicker {
  CallbackTimers* timers;
  long count = 0;
  static void fire(void* self, double now) {
    auto* t = static_cast<CallbackTicker*>(self);
    ++t->count;
    t->timers->add(now + kFrame * 0.5, &fire, self);
  }
};

void resumeCallbacks(benchmark::State& state) {
  CallbackTimers timers;
  // The heap stores pointers to these elements, so the vector must not grow after they are queued.
  std::vector<CallbackTicker> tickers(kWaiters, CallbackTicker{&timers});
  double now = 0;
  for (auto& t : tickers) timers.add(0.0, &CallbackTicker::fire, &t);
  // Fires all tickers once at time 0, as the warm-up step does for sequences; each pop is followed
  // by one push, so the heap never outgrows 1000 entries.
  timers.run(now);
  for (auto _ : state) {
    now += kFrame;
    timers.run(now);
  }
  state.SetItemsProcessed(state.iterations() * kWaiters);
}

// A frame of a scene with 200 behaviours, with or without 10 000 sleeping sequences.
void sceneFrame(benchmark::State& state, int sleepers) {
  engine::Log log;
  engine::SceneSetup setup(nullptr, log);
  engine::Scene& scene = setup.scene();
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 200; ++i) tickers.push_back(&scene.createObject("o").addComponent<Ticker>());
  // Spread evenly: 10 000 sleepers make 50 per ticker. sleep uses no member, so calling it on
  // tickers[0] is enough; the ticker that starts it varies.
  for (int i = 0; i < sleepers; ++i) tickers[static_cast<std::size_t>(i % 200)]->startSequence(tickers[0]->sleep());
  scene.step(kFrame);
  for (auto _ : state) scene.step(kFrame);
  state.counters["sleeping"] = static_cast<double>(scene.sequences().count());
}

const bool registered = [] {
  bench::compare("sequence resume vs plain callback", resumeSequences, resumeCallbacks, 3.0);
  bench::compare(
      "frame with 10000 sleeping sequences vs none", [](benchmark::State& s) { sceneFrame(s, 10000); },
      [](benchmark::State& s) { sceneFrame(s, 0); }, 1.1);
  return true;
}();

}  // namespace
