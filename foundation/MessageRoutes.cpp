#include "foundation/MessageRoutes.h"

#include <algorithm>

namespace foundation {
namespace {
constexpr std::size_t kMaxRoutes = 4096;
}

MessageRoute& MessageRoutes::slot(engine::ObjectId target, const engine::OperationName& name) {
  const Key key{(static_cast<std::uint64_t>(target.index) << 32) | target.generation, name.hash};
  if (!m_last || !(key == m_lastKey)) {
    m_lastKey = key;
    m_last = &m_routes[key];
  }
  return *m_last;
}

void MessageRoutes::trim() {
  if (m_routes.size() < kMaxRoutes) return;
  if (std::any_of(m_routes.begin(), m_routes.end(), [](const auto& r) { return r.second.inUse > 0; })) return;
  m_routes.clear();
  m_last = nullptr;
}

}  // namespace foundation
