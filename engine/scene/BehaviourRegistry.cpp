/*
 * Finds registered classes by name or C++ type, with nullptr for unknown ones, and points a copied
 * behaviour's references at the copies.
 */
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

const ClassInfo* BehaviourRegistry::find(std::string_view name) const {
  auto it = m_byName.find(std::string(name));
  return it == m_byName.end() ? nullptr : it->second;
}

const ClassInfo* BehaviourRegistry::classOf(std::type_index type) const {
  auto it = m_byType.find(type);
  return it == m_byType.end() ? nullptr : it->second;
}

void BehaviourRegistry::remapReferences(Behaviour& copy, const CopyMap& copies) const {
  const ClassInfo* info = copy.classInfo();
  // Without class info there are no known fields to remap, so the copy stays unchanged.
  if (!info) return;
  for (const FieldInfo& f : info->fields)
    if (f.remap) f.remap(copy, copies);
}

}  // namespace engine
