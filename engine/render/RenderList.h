#pragma once

#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class RenderList;

/// What a render component keeps of its place in its RenderList: joining and leaving then cost
/// the same however many components the scene has.
class RenderListed {
public:
  RenderListed() = default;
  // A copy (an instantiated object's component) is not in any list yet: it joins when it wakes.
  RenderListed(const RenderListed&) {}
  RenderListed& operator=(const RenderListed&) { return *this; }

private:
  template <class T>
  friend class RenderList;
  static constexpr std::size_t kNotListed = ~std::size_t(0);
  std::size_t m_renderListPlace = kNotListed;
};

/// One kind of render component of a scene, in the order they joined (the order they are drawn
/// in, which decides between equally deep or equally far surfaces). A component that leaves
/// empties its place; the places are closed up, keeping the order, once half of them are empty,
/// so leaving costs about the same whatever the list holds. Going through the list skips the
/// empty places.
template <class T>
class RenderList {
public:
  class iterator {
  public:
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(T* const* at, T* const* end) : m_at(at), m_end(end) { skipEmpty(); }
    T* operator*() const { return *m_at; }
    iterator& operator++() {
      ++m_at;
      skipEmpty();
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const iterator& other) const { return m_at == other.m_at; }

  private:
    void skipEmpty() {
      while (m_at != m_end && !*m_at) ++m_at;
    }
    T* const* m_at = nullptr;
    T* const* m_end = nullptr;
  };

  iterator begin() const { return {m_places.data(), m_places.data() + m_places.size()}; }
  iterator end() const { return {m_places.data() + m_places.size(), m_places.data() + m_places.size()}; }
  std::size_t size() const { return m_places.size() - m_empty; }
  bool empty() const { return size() == 0; }

  /// Adds `item` after those already in; nothing if it is in.
  void join(T& item) {
    RenderListed& listed = item;
    if (listed.m_renderListPlace != RenderListed::kNotListed) return;
    listed.m_renderListPlace = m_places.size();
    m_places.push_back(&item);
  }

  /// Takes `item` out; nothing if it is not in.
  void leave(T& item) {
    RenderListed& listed = item;
    if (listed.m_renderListPlace == RenderListed::kNotListed) return;
    m_places[listed.m_renderListPlace] = nullptr;
    listed.m_renderListPlace = RenderListed::kNotListed;
    if (++m_empty * 2 > m_places.size()) closeUp();
  }

private:
  void closeUp() {
    std::size_t kept = 0;
    for (T* item : m_places)
      if (item) {
        static_cast<RenderListed&>(*item).m_renderListPlace = kept;
        m_places[kept++] = item;
      }
    m_places.resize(kept);
    m_empty = 0;
  }

  std::vector<T*> m_places;
  std::size_t m_empty = 0;
};

}  // namespace engine
