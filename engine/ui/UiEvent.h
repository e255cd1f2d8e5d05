#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/UiBinding.h"

namespace engine {

/// What a widget reports (a click, a new value): C++ listeners added in code, then the widget's
/// scene-file bindings. Copying a widget (a prefab copy) copies its bindings, which are settings,
/// but none of the C++ listeners, whose captures belong to the original.
template <class... Args>
class UiEvent {
public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint32_t;

  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  /// Adds a listener; the id removes it again.
  ListenerId addListener(Listener listener) {
    m_listeners.emplace_back(++m_lastId, std::move(listener));
    return m_lastId;
  }
  void removeListener(ListenerId id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
  }
  void removeAllListeners() { m_listeners.clear(); }
  std::size_t listenerCount() const { return m_listeners.size(); }

  /// Calls the listeners as they were when the event began (a listener may add or remove
  /// listeners, or destroy the widget's object: destruction waits for the frame's end).
  void invokeListeners(Args... args) const {
    const auto listeners = m_listeners;
    for (const auto& entry : listeners) entry.second(args...);
  }

private:
  std::vector<std::pair<ListenerId, Listener>> m_listeners;
  ListenerId m_lastId = 0;
};

/// Calls each binding of `bindings` with `eventValue` (see UiBinding::call); `source` names the
/// widget in error lines.
void callBindings(const std::vector<UiBinding>& bindings, const MessageArg& eventValue, const std::string& source,
                  Log& log);

}  // namespace engine
