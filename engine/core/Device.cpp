#include "engine/core/Device.h"

#include <algorithm>
#include <thread>

namespace engine {

int processorCount() {
  // hardware_concurrency() is 0 when the count cannot be determined.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace engine
