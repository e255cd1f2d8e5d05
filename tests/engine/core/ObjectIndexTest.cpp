#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ObjectIndex.h"
#include "engine/core/Scene.h"

using engine::GameObject;
using engine::ObjectIndex;

namespace {

// Drives an index and a plain model side by side over thousands of keys, so that the table grows
// several times and removals shift slots back and move entries about in every pattern. Both for
// an index that keeps its objects' places and for one that searches for them.
class ObjectIndexTest : public ::testing::TestWithParam<ObjectIndex::Places> {
protected:
  ObjectIndexTest() {
    for (int i = 0; i < 3000; ++i) objects.push_back(&objectsScene.createObject("o"));
  }

  // Keys are shared by a few objects now and then: object i is under key i / 3 for i % 7 == 0.
  static std::string keyOf(std::size_t i) { return "key " + std::to_string(i % 7 == 0 ? i / 3 : i); }

  void add(std::size_t i) {
    index.add(keyOf(i), objects[i]);
    model[keyOf(i)].push_back(objects[i]);
  }
  void remove(std::size_t i) {
    index.remove(keyOf(i), objects[i]);
    std::erase(model[keyOf(i)], objects[i]);
    if (model[keyOf(i)].empty()) model.erase(keyOf(i));
  }

  void expectSameAsModel(const char* after) {
    const auto any = [](const GameObject*) { return true; };
    ASSERT_EQ(index.keyCount(), model.size()) << after;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const std::string key = keyOf(i);
      const auto it = model.find(key);
      const std::vector<GameObject*> expected = it == model.end() ? std::vector<GameObject*>{} : it->second;
      ASSERT_EQ(index.all(key, any), expected) << after << ", key " << key;
      ASSERT_EQ(index.count(key), expected.size()) << after << ", key " << key;
      ASSERT_EQ(index.first(key, any), expected.empty() ? nullptr : expected.front()) << after << ", key " << key;
    }
  }

  engine::Log log;
  engine::Scene objectsScene{log, 0, engine::Scene::Mode::Templates};
  std::vector<GameObject*> objects;
  ObjectIndex index{GetParam()};
  std::map<std::string, std::vector<GameObject*>> model;
};

TEST_P(ObjectIndexTest, AddsAndSingleRemovalsKeepEveryKeyAndItsOrder) {
  for (std::size_t i = 0; i < objects.size(); ++i) add(i);
  expectSameAsModel("adding");
  // Every third object goes in a scrambled order (a removed first of a shared key included),
  // then some come back behind the ones that stayed.
  std::uint32_t state = 12345;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < objects.size(); i += 3) order.push_back(i);
  for (std::size_t i = order.size(); i > 1; --i) {
    state = state * 1664525u + 1013904223u;
    std::swap(order[i - 1], order[state % i]);
  }
  for (std::size_t i : order) remove(i);
  expectSameAsModel("removing");
  for (std::size_t n = 0; n < order.size(); n += 2) add(order[n]);
  expectSameAsModel("adding again");
  index.remove("no such key", objects[0]);
  index.remove(keyOf(1), objects[2]);  // an object that is not under that key
  expectSameAsModel("removing what is not there");
}

TEST_P(ObjectIndexTest, RemovingABatchTakesOutSinglesAndSharedKeysWholeOrInPart) {
  for (std::size_t i = 0; i < objects.size(); ++i) add(i);
  // Half the objects, in creation order, as a scene frees them: singles, shared keys that lose
  // all their objects and shared keys that keep some.
  std::vector<GameObject*> leaving;
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (i % 2 == 0 || i % 7 == 0) leaving.push_back(objects[i]);
  std::vector<GameObject*> sorted = leaving;
  std::sort(sorted.begin(), sorted.end());
  const auto isLeaving = [&](const GameObject* o) { return std::binary_search(sorted.begin(), sorted.end(), o); };
  std::map<const GameObject*, std::string> keys;
  for (std::size_t i = 0; i < objects.size(); ++i) keys[objects[i]] = keyOf(i);
  index.removeAll(leaving, [&](const GameObject* o) -> const std::string& { return keys.at(o); });
  for (auto it = model.begin(); it != model.end();) {
    std::erase_if(it->second, isLeaving);
    it = it->second.empty() ? model.erase(it) : std::next(it);
  }
  expectSameAsModel("removing a batch");
  for (std::size_t i = 0; i < objects.size(); i += 4) add(i);
  expectSameAsModel("adding after the batch");
}

INSTANTIATE_TEST_SUITE_P(Places, ObjectIndexTest,
                         testing::Values(ObjectIndex::Places::None, ObjectIndex::Places::InNameField),
                         [](const testing::TestParamInfo<ObjectIndex::Places>& info) {
                           return info.param == ObjectIndex::Places::None ? "Searched" : "Kept";
                         });

}  // namespace
