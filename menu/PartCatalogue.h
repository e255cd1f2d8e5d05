#pragma once

#include <string_view>
#include <vector>

namespace menu {

/// The drone-build setting a part occupies; each has one store key and one menu copy.
enum class BuildSlot { Frame, Battary, Motor, Fpv, Gps, Tel, Sens, Pid, WeaponMarker, WeaponPitard };

/// One part the garage sells: its inventory identifier, the kind its acquisition counts as (empty
/// for the weapons, which count toward no acquisition reward), the build value it selects and the
/// text shown when it is acquired.
struct PartEntry {
  std::string_view id;
  std::string_view kind;
  BuildSlot slot;
  int value;
  std::string_view acquiredText;
};

/// The fourteen drone parts, frames first, then the two weapons, in the order the shop lists them.
const std::vector<PartEntry>& partCatalogue();
/// The entry of `id`, or nullptr for a name that is not an inventory part.
const PartEntry* findPart(std::string_view id);
/// The store key of the drone-build setting of `slot`.
std::string_view buildKey(BuildSlot slot);
/// Whether selecting a part of `slot` replaces the other selected part of that slot (frames,
/// batteries, motors) rather than being fitted and removed on its own.
bool replacesItsKind(BuildSlot slot);

}  // namespace menu
