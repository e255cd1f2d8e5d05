#include "engine/ui/UiBinding.h"

#include "engine/ui/UiEvent.h"

namespace engine {

void callBindings(const std::vector<UiBinding>& bindings, const MessageArg& eventValue, const std::string& source,
                  Log& log) {
  // A copy: an operation may change the widget's bindings (a scene change destroys nothing mid-frame).
  const std::vector<UiBinding> calls = bindings;
  for (const UiBinding& b : calls) b.call(eventValue, source, log);
}

}  // namespace engine
