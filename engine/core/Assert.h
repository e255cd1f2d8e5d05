#pragma once

namespace engine {

/// Writes "assertion failed: <message> (<condition>) at <file>:<line>" to stderr and aborts.
[[noreturn]] void assertionFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine

/// Stops a debug or sanitize build with `message` when `condition` is false. Only for what a
/// programmer error alone can cause (a foreign object, a non-finite force, a behaviour used before
/// it is attached); bad data gets its one log line instead and never asserts. Builds with NDEBUG
/// (release) compile the check away without evaluating `condition`.
#ifdef NDEBUG
#define PROPSTORM_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? 1 : 0))
#else
#define PROPSTORM_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::engine::assertionFailed(#condition, message, __FILE__, __LINE__))
#endif
