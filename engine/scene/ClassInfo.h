#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassCatalog.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Operation.h"

namespace engine {

/// A setting of a registered class: a public field read from scene files and written to probes.
struct FieldInfo {
  std::string name;
  std::string type;  // "int", "float", "object", "list of float", ...
  /// Sets the field from JSON; reports faults to the context and returns false.
  std::function<bool(Behaviour&, const nlohmann::json&, LoadContext&, const std::string& jsonPath)> read;
  std::function<nlohmann::json(const Behaviour&)> write;
  /// Set only for fields that hold object references.
  std::function<void(Behaviour&, const CopyMap&)> remap;
  /// Set only for fields that hold one object reference: the object it names (tools print it).
  std::function<ObjectHandle(const Behaviour&)> reference;
};

/// Everything the engine knows of a behaviour class: its name, how to make one, its settings
/// and its message operations.
struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::unique_ptr<Behaviour> (*factory)() = nullptr;
  std::unique_ptr<Behaviour> (*clone)(const Behaviour&) = nullptr;
  std::vector<FieldInfo> fields;

  const FieldInfo* findField(std::string_view fieldName) const;
  /// The operation with this name, or nullptr: one probe of a hash table, no string compare
  /// unless the hash matches.
  const Operation* findOperation(const OperationName& opName) const {
    if (m_slots.empty()) return nullptr;
    for (std::size_t i = opName.hash & m_mask;; i = (i + 1) & m_mask) {
      const int slot = m_slots[i];
      if (slot < 0) return nullptr;
      const Operation& op = m_operations[static_cast<std::size_t>(slot)];
      if (opName.matches(op.hash, op.name)) return &op;
    }
  }
  const std::vector<Operation>& operations() const { return m_operations; }
  /// Adds an operation; false when the class already has one of that name.
  bool addOperation(Operation op);

private:
  void rebuildTable();

  std::vector<Operation> m_operations;
  std::vector<int> m_slots;  // open addressing over m_operations, -1 for empty
  std::size_t m_mask = 0;
};

}  // namespace engine
