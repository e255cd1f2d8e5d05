#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/engine/core/CoreFixture.h"

using engine::GameObject;
using engine::ObjectHandle;

namespace {

class HandleTest : public SceneTest {};

TEST_F(HandleTest, ReadsGoneOnceDestroyedAndIsNotFooledByTheReusedSlot) {
  GameObject& first = scene.createObject("First");
  const ObjectHandle handle = first.handle();
  const ObjectHandle same(&first);
  EXPECT_EQ(handle, same);
  EXPECT_EQ(handle.get(), &first);

  first.destroy();
  EXPECT_EQ(handle.get(), &first) << "destruction waits for the end of the frame";
  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(handle.operator->(), nullptr);

  GameObject& second = scene.createObject("Second");
  // With a different slot the checks below would pass on the index alone and say nothing about
  // generations.
  ASSERT_EQ(second.id().index, handle.id().index) << "the test needs the slot to be reused";
  EXPECT_FALSE(handle);
  EXPECT_NE(second.handle(), handle);
  EXPECT_EQ(second.handle().get(), &second);
}

// 500 rounds in one slot are enough to wrap a generation counter of 8 bits, after which an old
// handle would match again.
TEST_F(HandleTest, EveryEarlierGenerationOfASlotStaysGone) {
  std::vector<ObjectHandle> old;
  for (int i = 0; i < 500; ++i) {
    GameObject& object = scene.createObject("Churn");
    old.push_back(object.handle());
    object.destroy();
    // Frees the object at once, without a frame, so that the next round gets its slot back.
    scene.flushDestroyed();
  }
  const ObjectHandle live = scene.createObject("Live").handle();
  for (const ObjectHandle& h : old) {
    ASSERT_EQ(h.id().index, live.id().index);
    ASSERT_FALSE(h);
  }
  EXPECT_TRUE(live);
}

TEST_F(HandleTest, EmptyHandlesReadAsGone) {
  EXPECT_FALSE(ObjectHandle());
  EXPECT_FALSE(ObjectHandle(static_cast<const GameObject*>(nullptr)));
  EXPECT_EQ(ObjectHandle().get(), nullptr);
  // With an object alive, the default id has to be turned down for itself and not because the
  // scene is empty.
  scene.createObject("SlotZero");
  EXPECT_FALSE(ObjectHandle(&scene, engine::ObjectId{})) << "generation 0 names nothing";
}

TEST_F(HandleTest, HandlesOfScenesSideBySideNameOnlyTheirOwnObject) {
  engine::Scene other(log, 2);
  GameObject& here = scene.createObject("Twin");
  GameObject& there = other.createObject("Twin");
  // With equal ids only the scene tells the two handles apart, so it has to take part in the
  // comparison.
  ASSERT_EQ(here.id(), there.id()) << "the test needs the same slot in both scenes";
  const ObjectHandle hereHandle = here.handle();
  const ObjectHandle thereHandle(&there);
  EXPECT_NE(hereHandle, thereHandle);
  EXPECT_EQ(hereHandle.scene(), &scene);
  EXPECT_EQ(thereHandle.scene(), &other);
  EXPECT_EQ(hereHandle.get(), &here);
  EXPECT_EQ(thereHandle.get(), &there);

  there.destroy();
  other.step(kFrame);
  EXPECT_FALSE(thereHandle);
  EXPECT_EQ(hereHandle.get(), &here);
  // The slot is in use again in the other scene, yet neither handle may pick up the newcomer.
  GameObject& replacement = other.createObject("Replacement");
  EXPECT_EQ(replacement.id().index, here.id().index);
  EXPECT_EQ(hereHandle.get(), &here);
  EXPECT_FALSE(thereHandle);
}

// Counts its onAwake calls.
class Waker : public engine::Behaviour {
public:
  int awakened = 0;

protected:
  void onAwake() override { ++awakened; }
};

TEST_F(HandleTest, ParentFromAnotherSceneIsIgnoredAndTheObjectMadeAnActiveRoot) {
  engine::Scene other(log, 2);
  GameObject& foreign = other.createObject("Foreign");
  // An inactive parent makes a wrong link show: the new object would count as inactive in its
  // hierarchy.
  foreign.setActive(false);
  GameObject& made = scene.createObject("Made", &foreign);
  EXPECT_EQ(made.parent(), nullptr);
  EXPECT_TRUE(foreign.children().empty());
  EXPECT_EQ(scene.roots().back(), &made);
  EXPECT_TRUE(made.activeInHierarchy()) << "no ancestor of its own scene is inactive";
  // The component wakes while it is being added, with no frame in between, because its object is
  // active.
  EXPECT_EQ(made.addComponent<Waker>().awakened, 1);
}

TEST_F(HandleTest, LookupFindsActiveObjectsByNameAndTagInCreationOrder) {
  GameObject& a = scene.createObject("Gate");
  GameObject& b = scene.createObject("Gate");
  GameObject& c = scene.createObject("Other");
  a.setTag("Checkpoint");
  c.setTag("Checkpoint");
  EXPECT_EQ(scene.find("Gate"), &a);
  EXPECT_EQ(scene.findWithTag("Checkpoint"), &a);

  a.setActive(false);
  EXPECT_EQ(scene.find("Gate"), &b);
  EXPECT_EQ(scene.findWithTag("Checkpoint"), &c);
  EXPECT_EQ(scene.findAllWithTag("Checkpoint"), (std::vector<GameObject*>{&c}));
  EXPECT_EQ(scene.findAllNamed("Gate"), (std::vector<GameObject*>{&a, &b})) << "inactive ones too";
  a.setName("Arch");  // the first of a shared name leaves it, and comes back after the others
  EXPECT_EQ(scene.findAllNamed("Gate"), (std::vector<GameObject*>{&b}));
  a.setName("Gate");
  EXPECT_EQ(scene.findAllNamed("Gate"), (std::vector<GameObject*>{&b, &a}));

  b.setName("Renamed");
  c.setTag("Untagged");
  EXPECT_EQ(scene.find("Gate"), nullptr);
  EXPECT_EQ(scene.find("Renamed"), &b);
  EXPECT_EQ(scene.findWithTag("Checkpoint"), nullptr);

  b.destroy();
  frames(1);
  EXPECT_EQ(scene.find("Renamed"), nullptr);
  EXPECT_TRUE(scene.findAllNamed("Renamed").empty());
}

// Freeing objects takes them out of every list at once; what stays keeps its order.
TEST_F(HandleTest, DestroyedObjectsLeaveTheListsTheyShared) {
  GameObject& keep = scene.createObject("Box");
  GameObject& holder = scene.createObject("Holder");
  std::vector<GameObject*> boxes;
  // Even numbers become roots and odd ones children of Holder, so the removals below reach both
  // kinds of list.
  for (int i = 0; i < 6; ++i) boxes.push_back(&scene.createObject("Box", i % 2 ? &holder : nullptr));
  GameObject& last = scene.createObject("Box");
  for (GameObject* box : boxes) box->setTag("Crate");
  last.setTag("Crate");
  for (int i = 0; i < 4; ++i) boxes[std::size_t(i)]->destroy();  // two roots, two of Holder's children
  frames(1);
  // Boxes 0 to 3 are gone. The name list runs in creation order whatever the parent, so box 5
  // stands between box 4 and the last one although it is no root.
  EXPECT_EQ(scene.findAllNamed("Box"), (std::vector<GameObject*>{&keep, boxes[4], boxes[5], &last}));
  EXPECT_EQ(scene.findAllWithTag("Crate"), (std::vector<GameObject*>{boxes[4], boxes[5], &last}));
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{&keep, &holder, boxes[4], &last}));
  EXPECT_EQ(holder.children(), (std::vector<GameObject*>{boxes[5]}));

  // Destroying Holder takes its remaining child, box 5, with it. Box 4 and the last box are the
  // two objects left.
  holder.destroy();
  keep.destroy();
  frames(1);
  EXPECT_EQ(scene.findAllNamed("Box"), (std::vector<GameObject*>{boxes[4], &last}));
  EXPECT_EQ(scene.findAllNamed("Holder"), std::vector<GameObject*>{});
  EXPECT_EQ(scene.objectCount(), 2u);
}

// The roots stay in the order they became roots while objects are unparented, parented and
// freed: a root taken out of the list, and the roots freed with it, leave exactly their places.
TEST_F(HandleTest, RootsKeepTheOrderTheyBecameRootsIn) {
  std::vector<GameObject*> r;
  for (int i = 0; i < 6; ++i) r.push_back(&scene.createObject("Root"));
  GameObject& child = scene.createObject("Child", r[0]);
  child.setParent(nullptr);  // a root made after the others goes last
  r[1]->setParent(r[2]);
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{r[0], r[2], r[3], r[4], r[5], &child}));
  r[3]->destroy();
  child.destroy();
  r[2]->destroy();  // with r[1] under it
  frames(1);
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{r[0], r[4], r[5]}));
  GameObject& later = scene.createObject("Later");
  r[4]->setParent(r[0]);
  r[4]->setParent(nullptr);
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{r[0], r[5], &later, r[4]}));
  r[0]->destroy();
  later.destroy();
  frames(1);
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{r[5], r[4]}));
}

// An object leaves a shared name at the place it keeps there; the places stay right as the
// others come and go, and the tag index keeps places of its own.
struct SharedNameCase {
  std::string name;
  std::vector<int> steps;  // -i renames box i away, i renames it back, 10 + i destroys it (boxes 1..8)
  std::vector<int> expected;
};

class SharedNameTest : public SceneTest, public testing::WithParamInterface<SharedNameCase> {};

TEST_P(SharedNameTest, WhatStaysKeepsItsOrder) {
  std::vector<GameObject*> boxes{nullptr};
  for (int i = 1; i <= 8; ++i) boxes.push_back(&scene.createObject("Box"));
  std::vector<GameObject*> tagged(boxes.begin() + 1, boxes.end());
  for (int step : GetParam().steps) {
    if (step > 10) {
      std::erase(tagged, boxes[std::size_t(step - 10)]);
      boxes[std::size_t(step - 10)]->destroy();
      frames(1);
    } else {
      boxes[std::size_t(std::abs(step))]->setName(step < 0 ? "Away" : "Box");
    }
  }
  std::vector<GameObject*> expected;
  for (int i : GetParam().expected) expected.push_back(boxes[std::size_t(i)]);
  EXPECT_EQ(scene.findAllNamed("Box"), expected);
  EXPECT_EQ(scene.find("Box"), expected.empty() ? nullptr : expected.front());
  EXPECT_EQ(scene.findAllWithTag("Untagged"), tagged);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SharedNameTest,
    testing::Values(
        SharedNameCase{"TheFirstLeavesAndComesBackLast", {-1, 1}, {2, 3, 4, 5, 6, 7, 8, 1}},
        SharedNameCase{"LeavingAfterTheListClosesUp", {-2, -3, -4, -5, -7, 16}, {1, 8}},
        SharedNameCase{"TheFirstGoneAndTheListClosedUp", {-1, -2, -3, -4, -5, 3, -6, 17}, {8, 3}},
        SharedNameCase{"FreedAmongTheRenamed", {-3, 13, 12, -5, 18, 5}, {1, 4, 6, 7, 5}},
        SharedNameCase{"EveryoneLeavesThenOneComesBack", {-1, -2, -3, -4, -5, -6, -7, -8, 5}, {5}}),
    [](const testing::TestParamInfo<SharedNameCase>& info) { return info.param.name; });

}  // namespace
