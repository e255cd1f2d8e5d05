#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Generational slots behind handles: freed indices are reused, and a slot's `generation`
/// (never 0) changes on release, so an old handle to a reused slot reads as gone.
template <class Slot>
struct SlotList {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;

  /// An index to a free slot (reused or new).
  std::uint32_t acquire() {
    if (!freeSlots.empty()) {
      const std::uint32_t index = freeSlots.back();
      freeSlots.pop_back();
      return index;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
  }

  /// Frees a slot for reuse under a new generation.
  void release(std::uint32_t index) {
    Slot& slot = slots[index];
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots.push_back(index);
  }
};

}  // namespace engine
