// Input configuration files: each input is read as the configuration, and one frame runs with it
// in force so that what was accepted is also used.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Log log;
  log.setEcho(false);
  log.clear();
  engine::InputState input;
  if (!input.loadConfigurationText(std::string_view(reinterpret_cast<const char*>(data), size), "input.json", log))
    return 0;
  input.setKey("space", true);
  input.setControllerAxis(1, 0.5f);
  input.update(1.0f / 60.0f);
  for (const engine::AxisBinding& binding : input.configuration().axes) {
    input.axis(binding.name);
    input.button(binding.name);
  }
  input.endFrame();
  return 0;
}
