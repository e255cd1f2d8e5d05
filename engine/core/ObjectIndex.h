#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

/// A scene's objects by a key (their name, or their tag), each key's objects in the order they
/// were added. Most names belong to a single object, which is kept in the key's entry itself: such
/// a name costs one table node and no list of its own.
class ObjectIndex {
public:
  /// Makes room for `keys` keys in all.
  void reserve(std::size_t keys) { m_entries.reserve(keys); }
  std::size_t keyCount() const { return m_entries.size(); }

  void add(const std::string& key, GameObject* object) {
    Entry& entry = m_entries[key];
    if (!entry.first)
      entry.first = object;
    else
      entry.more.push_back(object);
  }

  void remove(const std::string& key, GameObject* object) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return;
    Entry& entry = it->second;
    if (entry.first == object) {
      if (entry.more.empty()) {
        m_entries.erase(it);
        return;
      }
      entry.first = entry.more.front();
      entry.more.erase(entry.more.begin());
      return;
    }
    std::erase(entry.more, object);
  }

  /// The first object under `key` for which `accept` holds, in the order added; nullptr if none.
  template <class Accept>
  GameObject* first(std::string_view key, Accept accept) const {
    const Entry* entry = find(key);
    if (!entry) return nullptr;
    if (accept(entry->first)) return entry->first;
    for (GameObject* o : entry->more)
      if (accept(o)) return o;
    return nullptr;
  }

  /// Every object under `key` for which `accept` holds, in the order added.
  template <class Accept>
  std::vector<GameObject*> all(std::string_view key, Accept accept) const {
    std::vector<GameObject*> out;
    const Entry* entry = find(key);
    if (!entry) return out;
    if (accept(entry->first)) out.push_back(entry->first);
    for (GameObject* o : entry->more)
      if (accept(o)) out.push_back(o);
    return out;
  }

  /// Takes out every one of `objects` (for which `leaving` holds) from under its key `keyOf(o)`.
  /// Each entry that loses objects is filtered once, not searched once per object: removing n
  /// objects stays O(n log n) even when they share a key.
  template <class KeyOf, class Leaving>
  void removeAll(const std::vector<GameObject*>& objects, KeyOf keyOf, Leaving leaving) {
    std::vector<Map::iterator> shared;
    for (GameObject* o : objects) {
      const auto it = m_entries.find(keyOf(o));
      if (it == m_entries.end()) continue;
      if (it->second.first == o && it->second.more.empty())
        m_entries.erase(it);  // the usual case for names: the object was alone under its key
      else if (shared.empty() || shared.back() != it)
        shared.push_back(it);
    }
    const auto entryOf = [](const Map::iterator& it) { return &it->second; };
    std::sort(shared.begin(), shared.end(), [&](const auto& a, const auto& b) { return entryOf(a) < entryOf(b); });
    shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
    for (const Map::iterator& it : shared) {
      Entry& entry = it->second;
      std::vector<GameObject*> kept;
      if (!leaving(entry.first)) kept.push_back(entry.first);
      for (GameObject* o : entry.more)
        if (!leaving(o)) kept.push_back(o);
      if (kept.empty()) {
        m_entries.erase(it);
        continue;
      }
      entry.first = kept.front();
      kept.erase(kept.begin());
      entry.more = std::move(kept);
    }
  }

private:
  struct Entry {
    GameObject* first = nullptr;
    std::vector<GameObject*> more;  // those after the first, in the order added
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  const Entry* find(std::string_view key) const {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
  }

  Map m_entries;
};

}  // namespace engine
