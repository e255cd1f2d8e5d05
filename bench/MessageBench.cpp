// A scene message per reached receiver against a direct virtual call, for one receiver and for a
// broadcast over a 100-object hierarchy; also counts allocations per send.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Comparison.h"
#include "engine/app/SceneSetup.h"
#include "engine/scene/BehaviourRegistry.h"
#include "foundation/SceneMessages.h"

namespace {

class Pinged {
public:
  virtual ~Pinged() = default;
  virtual void Ping(float amount) = 0;
};

class Receiver : public engine::Behaviour, public Pinged {
public:
  static void describe(engine::ClassBuilder<Receiver>& c) {
    c.op("Ping", &Receiver::Ping);
    c.op("Other", &Receiver::Other);
  }
  void Ping(float amount) override { total += amount; }
  void Other() {}
  float total = 0;
};

struct World {
  engine::Log log;
  engine::BehaviourRegistry registry;
  engine::SceneSetup setup{&registry, log};
  engine::Scene& scene = setup.scene();
  engine::GameObject* root = nullptr;
  std::vector<Pinged*> direct;

  explicit World(int objects) {
    log.setEcho(false);
    registry.add<Receiver>("Receiver");
    // A bushy tree: root, ten children, nine grandchildren each (100 objects for objects = 100).
    root = &scene.createObject("root");
    direct.push_back(&root->addComponent<Receiver>());
    for (int i = 1; i < objects; ++i) {
      engine::GameObject* parent = i <= 10 ? root : root->children()[static_cast<std::size_t>((i - 11) % 10)];
      engine::GameObject& o = scene.createObject("node", parent);
      direct.push_back(&o.addComponent<Receiver>());
    }
  }
};

void sendLoop(benchmark::State& state, int objects, foundation::Scope scope) {
  World world(objects);
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    int reached = foundation::send(*world.root, "Ping", 1.0f, scope, foundation::Receiver::Required);
    benchmark::DoNotOptimize(reached);
  }
  const double allocations = static_cast<double>(bench::allocationCount() - before);
  state.counters["allocs_per_send"] = allocations / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * objects);
}

void directLoop(benchmark::State& state, int objects) {
  World world(objects);
  for (auto _ : state) {
    for (Pinged* p : world.direct) {
      benchmark::DoNotOptimize(p);
      p->Ping(1.0f);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * objects);
}

// The same broadcast when the hierarchy changed since the last one, so its receivers are
// found by walking the tree again (a figure to watch, not a goal).
void sendAfterChange(benchmark::State& state) {
  World world(100);
  for (auto _ : state) {
    world.scene.touchStructure();
    int reached = foundation::send(*world.root, "Ping", 1.0f, foundation::Scope::Broadcast);
    benchmark::DoNotOptimize(reached);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(sendAfterChange)->Name("broadcast to 100 objects after a hierarchy change");

const bool registered = [] {
  bench::compare(
      "message to one receiver vs virtual call",
      [](benchmark::State& s) { sendLoop(s, 1, foundation::Scope::Object); },
      [](benchmark::State& s) { directLoop(s, 1); }, 5.0);
  bench::compare(
      "broadcast to 100 objects vs 100 virtual calls",
      [](benchmark::State& s) { sendLoop(s, 100, foundation::Scope::Broadcast); },
      [](benchmark::State& s) { directLoop(s, 100); }, 5.0);
  return true;
}();

}  // namespace
