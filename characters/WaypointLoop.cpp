#include "characters/WaypointLoop.h"

namespace characters {

engine::ObjectHandle waypointNumbered(int number, const engine::ObjectHandle& target1, const engine::ObjectHandle& target2,
                                      const engine::ObjectHandle& target3, const engine::ObjectHandle& target4) {
  switch (number) {
    case 1: return target1;
    case 2: return target2;
    case 3: return target3;
    case 4: return target4;
    default: return {};
  }
}

}  // namespace characters
