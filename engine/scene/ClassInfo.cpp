/*
 * Searches fields by name and keeps the operations' hash table in step with their list, rebuilding
 * it after each successful add.
 */
#include "engine/scene/ClassInfo.h"

namespace engine {

const FieldInfo* ClassInfo::findField(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

bool ClassInfo::addOperation(Operation op) {
  for (const Operation& existing : m_operations)
    if (existing.name == op.name) return false;
  m_operations.push_back(std::move(op));
  rebuildTable();
  return true;
}

// Slots hold indices, which stay valid when m_operations reallocates. The size is a power of two
// so that the mask can replace a modulo: 3 operations get 8 slots, and hashes 5 and 13 both want
// slot 5, so the later one takes 6. The empty slots left over are what ends findOperation's loop
// on a miss.
void ClassInfo::rebuildTable() {
  // At most half full, so a miss ends after a probe or two.
  std::size_t size = 4;
  while (size < m_operations.size() * 2) size *= 2;
  m_mask = size - 1;
  m_slots.assign(size, -1);
  for (std::size_t i = 0; i < m_operations.size(); ++i) {
    std::size_t s = m_operations[i].hash & m_mask;
    while (m_slots[s] >= 0) s = (s + 1) & m_mask;
    m_slots[s] = static_cast<int>(i);
  }
}

}  // namespace engine
