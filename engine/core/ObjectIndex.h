#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// A scene's objects by a key (their name, or their tag), each key's objects in the order they
/// were added. Most names belong to a single object, which is kept in the key's entry itself: such
/// a name costs no list of its own.
///
/// A scene may hold a hundred thousand names, and loading or clearing it adds or removes each
/// once: the keys live in one flat table rather than a node apiece. Entries lie packed in the
/// order they came (a removed one's place is taken by the last), found through an open-addressed
/// table of their hashes, so that an add or a removal reads one slot of a small array and one
/// entry instead of chasing nodes spread over the heap.
///
/// The scene's own indexes keep each object's place under its key in a field of the object, so
/// that taking one out costs the same however many share the key ("Untagged" has most of the
/// scene): its place is emptied, and the key's list is closed up, keeping the order, once half
/// of it is empty. An index that is only read keeps no places; taking one out of it searches.
class ObjectIndex {
public:
  /// The field of its objects in which an index keeps their places.
  enum class Places { None, InNameField, InTagField };
  explicit ObjectIndex(Places places = Places::None)
      : m_place(places == Places::InNameField  ? &GameObject::m_namePlace
                : places == Places::InTagField ? &GameObject::m_tagPlace
                                               : nullptr) {}

  /// Makes room for `keys` keys in all.
  void reserve(std::size_t keys) {
    m_entries.reserve(keys);
    if (slotsFor(keys) > m_slots.size()) rehash(slotsFor(keys));
  }
  std::size_t keyCount() const { return m_entries.size(); }

  void add(const std::string& key, GameObject* object) {
    const std::uint32_t hash = hashOf(key);
    if (const std::size_t slot = find(key, hash); slot != kNone) {
      Entry& entry = m_entries[entryAt(slot)];
      entry.more.push_back(object);
      setPlace(object, entry.more.size());
      return;
    }
    if (slotsFor(m_entries.size() + 1) > m_slots.size()) rehash(std::max(slotsFor(m_entries.size() + 1), 2 * m_slots.size()));
    m_entries.push_back({key, object, {}, 0, hash});
    setPlace(object, 0);
    place(hash, m_entries.size() - 1);
  }

  /// Takes `object` out from under `key`; nothing if it is not there.
  void remove(std::string_view key, GameObject* object) {
    const std::size_t slot = find(key, hashOf(key));
    if (slot == kNone) return;
    Entry& entry = m_entries[entryAt(slot)];
    const std::size_t at = placeOf(entry, object);
    if (at == kNone) return;
    if (at == 0) {
      entry.first = nullptr;
    } else {
      entry.more[at - 1] = nullptr;
      ++entry.emptyInMore;
    }
    if (!entry.first && entry.emptyInMore == entry.more.size())
      erase(slot);
    else if (entry.emptyInMore * 2 > entry.more.size())
      closeUp(entry);
  }

  /// Takes out every one of `objects` from under its key `keyOf(o)`.
  template <class KeyOf>
  void removeAll(const std::vector<GameObject*>& objects, KeyOf keyOf) {
    for (GameObject* o : objects) remove(keyOf(o), o);
  }

  /// The first object under `key` for which `accept` holds, in the order added; nullptr if none.
  template <class Accept>
  GameObject* first(std::string_view key, Accept accept) const {
    const Entry* entry = entryFor(key);
    if (!entry) return nullptr;
    if (entry->first && accept(entry->first)) return entry->first;
    for (GameObject* o : entry->more)
      if (o && accept(o)) return o;
    return nullptr;
  }

  /// Every object under `key` for which `accept` holds, in the order added.
  template <class Accept>
  std::vector<GameObject*> all(std::string_view key, Accept accept) const {
    std::vector<GameObject*> out;
    const Entry* entry = entryFor(key);
    if (!entry) return out;
    if (entry->first && accept(entry->first)) out.push_back(entry->first);
    for (GameObject* o : entry->more)
      if (o && accept(o)) out.push_back(o);
    return out;
  }

  /// How many objects are under `key`.
  std::size_t count(std::string_view key) const {
    const Entry* entry = entryFor(key);
    return entry ? (entry->first ? 1 : 0) + entry->more.size() - entry->emptyInMore : 0;
  }

private:
  struct Entry {
    std::string key;
    GameObject* first = nullptr;    // nullptr once it has gone while others stay
    std::vector<GameObject*> more;  // those after the first, in the order added; nullptr where one went
    std::size_t emptyInMore = 0;
    std::uint32_t hash = 0;
  };
  static constexpr std::size_t kNone = ~std::size_t{0};

  // A slot holds an entry's hash in its upper half and its position + 1 in the lower; 0 is free.
  // The hash alone gives a slot's home, so the table grows without reading the entries.
  static std::uint32_t hashOf(std::string_view key) {
    const std::size_t h = std::hash<std::string_view>{}(key);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
  }
  static std::uint64_t slotValue(std::uint32_t hash, std::size_t at) { return (std::uint64_t(hash) << 32) | (at + 1); }
  static std::uint32_t hashIn(std::uint64_t slot) { return static_cast<std::uint32_t>(slot >> 32); }
  static std::size_t entryIn(std::uint64_t slot) { return static_cast<std::size_t>(slot & 0xffffffffu) - 1; }
  std::size_t entryAt(std::size_t slot) const { return entryIn(m_slots[slot]); }
  // A power of two at most three quarters full.
  static std::size_t slotsFor(std::size_t keys) {
    std::size_t slots = 16;
    while (slots * 3 < keys * 4) slots *= 2;
    return slots;
  }
  std::size_t mask() const { return m_slots.size() - 1; }

  std::size_t find(std::string_view key, std::uint32_t hash) const {
    if (m_slots.empty()) return kNone;
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      const std::uint64_t slot = m_slots[i];
      if (slot == 0) return kNone;
      if (hashIn(slot) == hash && m_entries[entryIn(slot)].key == key) return i;
    }
  }
  const Entry* entryFor(std::string_view key) const {
    const std::size_t slot = find(key, hashOf(key));
    return slot == kNone ? nullptr : &m_entries[entryAt(slot)];
  }
  // The slot that points at entry `at`.
  std::size_t slotOf(std::size_t at) const {
    for (std::size_t i = m_entries[at].hash & mask();; i = (i + 1) & mask())
      if (m_slots[i] != 0 && entryIn(m_slots[i]) == at) return i;
  }
  void place(std::uint32_t hash, std::size_t at) {
    std::size_t i = hash & mask();
    while (m_slots[i] != 0) i = (i + 1) & mask();
    m_slots[i] = slotValue(hash, at);
  }
  void rehash(std::size_t slots) {
    std::vector<std::uint64_t> old = std::exchange(m_slots, std::vector<std::uint64_t>(slots, 0));
    for (const std::uint64_t slot : old)
      if (slot != 0) place(hashIn(slot), entryIn(slot));
  }

  // Frees `slot` and its entry; the last entry takes the entry's place.
  void erase(std::size_t slot) {
    const std::size_t at = entryAt(slot);
    const std::size_t last = m_entries.size() - 1;
    if (at != last) {
      m_slots[slotOf(last)] = slotValue(m_entries[last].hash, at);
      m_entries[at] = std::move(m_entries[last]);
    }
    m_entries.pop_back();
    // Linear probing without markers: the slots after the freed one move back while their home
    // does not lie between the hole and them.
    std::size_t hole = slot;
    for (std::size_t i = (hole + 1) & mask(); m_slots[i] != 0; i = (i + 1) & mask()) {
      const std::size_t home = hashIn(m_slots[i]) & mask();
      if (((i - home) & mask()) >= ((i - hole) & mask())) {
        m_slots[hole] = m_slots[i];
        hole = i;
      }
    }
    m_slots[hole] = 0;
  }

  // A place is 0 for an entry's first object and i + 1 for more[i].
  void setPlace(GameObject* object, std::size_t at) const {
    if (m_place) object->*m_place = static_cast<std::uint32_t>(at);
  }
  std::size_t placeOf(const Entry& entry, const GameObject* object) const {
    if (m_place) {
      const std::size_t at = object->*m_place;
      const bool there = at == 0 ? entry.first == object : at <= entry.more.size() && entry.more[at - 1] == object;
      return there ? at : kNone;
    }
    if (entry.first == object) return 0;
    const auto it = std::find(entry.more.begin(), entry.more.end(), object);
    return it == entry.more.end() ? kNone : std::size_t(it - entry.more.begin()) + 1;
  }
  // Moves what stays to the front, the earliest into `first` if that is empty, and tells each
  // its new place.
  void closeUp(Entry& entry) const {
    std::size_t kept = 0;
    for (GameObject* o : entry.more) {
      if (!o) continue;
      if (!entry.first) {
        entry.first = o;
        setPlace(o, 0);
        continue;
      }
      entry.more[kept++] = o;
      setPlace(o, kept);
    }
    entry.more.resize(kept);
    entry.emptyInMore = 0;
  }

  std::uint32_t GameObject::* m_place;
  std::vector<std::uint64_t> m_slots;  // open addressing, linear probing
  std::vector<Entry> m_entries;
};

}  // namespace engine
