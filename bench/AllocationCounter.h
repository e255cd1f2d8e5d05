#pragma once

#include <cstdint>

namespace bench {

/// Heap allocations made by the process so far (global operator new is counted while a
/// benchmark that links this file runs).
std::uint64_t allocationCount();

}  // namespace bench
