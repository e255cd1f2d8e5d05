#pragma once

#include <string_view>

namespace engine {

/// Whether `address` is one the game may hand to the browser: it starts with "http://" or
/// "https://" (in any case), has something after that, and holds no control characters or spaces.
bool isWebAddress(std::string_view address);

/// Opens an address for which isWebAddress holds in the desktop's browser: runs `xdg-open` with
/// the address as its one argument, without a shell, and does not wait for it. False (and nothing
/// run) for any other address, or when the program could not be started.
bool openWebAddress(std::string_view address);

}  // namespace engine
