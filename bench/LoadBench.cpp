// Loading a scene file of many root objects that refer to each other: read into a staged scene,
// moved into the live scene with the references following the objects, and the live scene
// cleared again as the next load does. 160 000 objects against 40 000: four
// times the objects should cost four times as much. The work is exactly four times (counted in
// instructions); the time of the larger working set grows with what other programs do to the
// cache they share, so each side's fastest of seven interleaved rounds is compared.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/Comparison.h"
#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"

namespace {

class Linked : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Linked>& c) { c.field("next", &Linked::next); }
  engine::ObjectHandle next;
};

// Object i refers to object i + 1, the last to the first.
nlohmann::json linkedObjects(int count) {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const std::string next = "Box_" + std::to_string((i + 1) % count);
    objects.push_back({{"name", "Box_" + std::to_string(i)},
                       {"components", {{{"class", "Linked"}, {"settings", {{"next", {{"object", next}}}}}}}}});
  }
  return {{"objects", objects}};
}

void loadAndClear(benchmark::State& state, int count) {
  engine::Log log;
  log.setEcho(false);
  engine::BehaviourRegistry registry;
  registry.add<Linked>("Linked");
  engine::SceneFiles files(registry, std::filesystem::temp_directory_path(), log);
  const nlohmann::json document = linkedObjects(count);
  for (auto _ : state) {
    engine::Scene scene(log);
    if (!files.load(scene, document, "linked.json")) std::abort();
    benchmark::DoNotOptimize(scene.objectCount());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

const bool registered = [] {
  bench::compare(
      "loading 160 000 objects vs 40 000", [](benchmark::State& s) { loadAndClear(s, 160000); },
      [](benchmark::State& s) { loadAndClear(s, 40000); }, 4.5, 7, bench::Summary::Fastest);
  return true;
}();

}  // namespace
