// Location 1 drawn by the renderer at 1280 × 720 with the drone flying, each frame read back so
// that it is finished: quality level 2 (what the "Medium" choice draws) against level 4 ("High",
// the level the game drew at before it applied the stored choice). Under Xvfb this is software
// rendering; run it as `xvfb-run -a build/release/bench/render_bench`.
#include <benchmark/benchmark.h>

#include "bench/Comparison.h"
#include "bench/Location1.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/render/GlTestContext.h"

namespace {

constexpr glm::ivec2 kPicture{1280, 720};

void drawAtLevel(benchmark::State& state, int level) {
  GlTestContext& gl = GlTestContext::get();
  if (!gl.ok()) {
    state.SkipWithError(gl.error().c_str());
    return;
  }
  bench::Location1 location;
  engine::Scene& scene = location.game->scene();
  engine::qualitySettings(scene).setLevel(level);
  gl.draw(scene, kPicture);  // render targets and meshes made before timing
  for (auto _ : state) {
    location.step();
    benchmark::DoNotOptimize(gl.draw(scene, kPicture));
  }
}

const bool registered = [] {
  bench::compare(
      "location 1 drawn at quality 2 vs 4, 1280x720", [](benchmark::State& s) { drawAtLevel(s, 2); },
      [](benchmark::State& s) { drawAtLevel(s, 4); }, 0.6, 3);
  return true;
}();

}  // namespace
