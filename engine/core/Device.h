#pragma once

namespace engine {

/// The number of processors the device reports; at least 1 even when the count is unknown.
int processorCount();

}  // namespace engine
