// Scene and prefab files as a player might hand them in: each input is staged as a scene
// document, then read as a prefab file, with every class of the game registered.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "apps/propstorm/GameClasses.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneFiles.h"
#include "tests/fuzz/FuzzContent.h"

namespace {

struct Setup {
  Setup() {
    log.setEcho(false);
    propstorm::registerGameClasses(registry);
  }
  engine::Log log;
  engine::BehaviourRegistry registry;
  fuzz::FuzzContent content;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  setup.log.clear();
  // A fresh reader each time: its prefab cache must not carry one input's prefab into the next.
  engine::SceneFiles files(setup.registry, setup.content.root(), setup.log);
  if (const engine::JsonDocument document = engine::parseJson(text); document.ok())
    files.stage(document.value, "fuzz.json");
  std::ofstream(setup.content.root() / "fuzz/prefab.json", std::ios::binary | std::ios::trunc) << text;
  files.prefab("fuzz/prefab.json");
  return 0;
}
