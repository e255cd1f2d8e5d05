#pragma once

namespace engine {

/// Heap order for timer entries with `when` and `serial`: std::push_heap and std::pop_heap keep
/// the earliest entry on top, and of equal times the one added first.
struct EarliestOnTop {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a.when != b.when ? a.when > b.when : a.serial > b.serial;
  }
};

}  // namespace engine
