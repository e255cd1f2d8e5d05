#include "foundation/FieldRead.h"

#include <nlohmann/json.hpp>

#include "engine/scene/ClassInfo.h"

namespace foundation {

float numberField(const engine::GameObject& object, std::string_view field, float otherwise) {
  for (const auto& component : object.components()) {
    const engine::ClassInfo* info = component->classInfo();
    const engine::FieldInfo* found = info ? info->findField(field) : nullptr;
    if (!found || !found->write) continue;
    const nlohmann::json value = found->write(*component);
    if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
    if (value.is_number()) return value.get<float>();
  }
  return otherwise;
}

}  // namespace foundation
