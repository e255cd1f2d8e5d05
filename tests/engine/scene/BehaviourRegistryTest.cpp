#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"

class AtGlobalScope : public engine::Behaviour {};
namespace outer::inner {
class Nested : public engine::Behaviour {};
}  // namespace outer::inner

namespace {

using engine::ArgKind;
using engine::BehaviourRegistry;
using engine::ClassBuilder;

// Neither class has a describe(), which is allowed: they register with no operations or fields.
class Plain : public engine::Behaviour {};
class Other : public engine::Behaviour {};

class OperationTwice : public engine::Behaviour {
public:
  static void describe(ClassBuilder<OperationTwice>& c) {
    // The methods differ but the name is the same, and a look-up by name could not choose between
    // them.
    c.op("Go", &OperationTwice::Go).op("Go", &OperationTwice::GoFast);
  }
  void Go() {}
  void GoFast(float) {}
};

class FieldTwice : public engine::Behaviour {
public:
  static void describe(ClassBuilder<FieldTwice>& c) {
    // Two members under one settings key, so a file's "speed" would have no single place to go.
    c.field("speed", &FieldTwice::speed).field("speed", &FieldTwice::other);
  }
  float speed = 0.0f;
  float other = 0.0f;
};

// Settings, but a member that can't be copied.
class Uncopyable : public engine::Behaviour {
public:
  // The unique_ptr member deletes the copy constructor. A copy would have to be made anew and
  // would lose `speed`, so having this field is what gets the class refused.
  static void describe(ClassBuilder<Uncopyable>& c) { c.field("speed", &Uncopyable::speed); }
  float speed = 0.0f;
  std::unique_ptr<int> state;
};

// No settings: a copy made anew loses nothing that scene files set.
class UncopyableWithoutSettings : public engine::Behaviour {
public:
  // An operation holds no state, so unlike a field it does not stop the class from being
  // registered.
  static void describe(ClassBuilder<UncopyableWithoutSettings>& c) { c.op("Go", &UncopyableWithoutSettings::Go); }
  void Go() {}
  std::unique_ptr<int> state;
};

// Enough operations that the class's look-up table grows more than once.
class ManyOperations : public engine::Behaviour {
public:
  static void describe(ClassBuilder<ManyOperations>& c) {
    // "None" and "none" name the same method: names differ by case, and one method may be
    // registered under two of them.
    c.op("None", &ManyOperations::None)
        .op("Int", &ManyOperations::Int)
        .op("Float", &ManyOperations::Float)
        .op("Bool", &ManyOperations::Bool)
        .op("Text", &ManyOperations::Text)
        .op("Vector3", &ManyOperations::Vector3)
        .op("Rotation", &ManyOperations::Rotation)
        .op("Object", &ManyOperations::Object)
        .op("Sequence", &ManyOperations::Sequence)
        .op("none", &ManyOperations::None);
  }
  void None() {}
  void Int(int) {}
  void Float(float) {}
  void Bool(bool) {}
  void Text(std::string_view) {}
  void Vector3(const glm::vec3&) {}
  void Rotation(glm::quat) {}
  void Object(engine::ObjectHandle) {}
  // This method's name hides the type of the same name inside the class, hence the engine:: in
  // front. Its kind comes from the float it takes, not from the coroutine it returns.
  engine::Sequence Sequence(float) { co_return; }
};

TEST(BehaviourRegistry, RegisteringTwiceThrowsAndLeavesTheTableAsItWas) {
  struct Case {
    const char* what;
    std::function<void(BehaviourRegistry&)> add;
  };
  const Case cases[] = {
      {"a class name twice", [](BehaviourRegistry& r) { r.add<Other>("Plain"); }},
      {"a class under a second name", [](BehaviourRegistry& r) { r.add<Plain>("Plain2"); }},
      {"an operation twice", [](BehaviourRegistry& r) { r.add<OperationTwice>("OperationTwice"); }},
      {"a field twice", [](BehaviourRegistry& r) { r.add<FieldTwice>("FieldTwice"); }},
      {"settings that copies would lose", [](BehaviourRegistry& r) { r.add<Uncopyable>("Uncopyable"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new registry for each case, so one failed add cannot influence the next.
    BehaviourRegistry registry;
    const engine::ClassInfo& plain = registry.add<Plain>("Plain");
    EXPECT_THROW(c.add(registry), std::logic_error);
    ASSERT_EQ(registry.classes().size(), 1u);
    // Compares addresses: the failed add must neither replace nor move the record, as callers keep
    // references to it.
    EXPECT_EQ(&registry.classes().front(), &plain);
    EXPECT_EQ(registry.find("Plain"), &plain);
    // All the rejected names are looked up in every case, whichever of them the case tried to add.
    EXPECT_EQ(registry.find("Plain2"), nullptr);
    EXPECT_EQ(registry.find("OperationTwice"), nullptr);
    EXPECT_EQ(registry.find("FieldTwice"), nullptr);
    EXPECT_EQ(registry.find("Uncopyable"), nullptr);
    // Classes are found by type as well as by name, and a failed add must leave no trace in either
    // look-up.
    EXPECT_EQ(registry.classOf(typeid(Other)), nullptr);
    EXPECT_EQ(registry.classOf(typeid(Plain)), &plain);
    // The table still takes new classes.
    EXPECT_EQ(registry.add<ManyOperations>("ManyOperations").name, "ManyOperations");
    EXPECT_EQ(registry.add<UncopyableWithoutSettings>("UncopyableWithoutSettings").operations().size(), 1u);
  }
}

TEST(BehaviourRegistry, AddEachRegistersEveryClassUnderItsDeclaredNameInTheOrderGiven) {
  static_assert(engine::className<AtGlobalScope>() == "AtGlobalScope");
  static_assert(engine::className<outer::inner::Nested>() == "Nested");
  static_assert(engine::className<Plain>() == "Plain");  // in an unnamed namespace
  BehaviourRegistry registry;
  registry.addEach<outer::inner::Nested, Plain, AtGlobalScope>();
  ASSERT_EQ(registry.classes().size(), 3u);
  EXPECT_EQ(registry.classes()[0].name, "Nested");
  EXPECT_EQ(registry.classes()[1].name, "Plain");
  EXPECT_EQ(registry.classes()[2].name, "AtGlobalScope");
  EXPECT_EQ(registry.find("Plain"), registry.classOf(typeid(Plain)));
}

TEST(BehaviourRegistry, OperationsAreFoundByExactNameWithTheirParameterKind) {
  BehaviourRegistry registry;
  const engine::ClassInfo& info = registry.add<ManyOperations>("ManyOperations");
  const struct {
    const char* name;
    ArgKind parameter;
  } expected[] = {{"None", ArgKind::None},         {"Int", ArgKind::Int},           {"Float", ArgKind::Float},
                  {"Bool", ArgKind::Bool},         {"Text", ArgKind::Text},         {"Vector3", ArgKind::Vector3},
                  {"Rotation", ArgKind::Rotation}, {"Object", ArgKind::Object},     {"Sequence", ArgKind::Float},
                  {"none", ArgKind::None}};
  // Checked first because the loop below would not notice an operation too many.
  ASSERT_EQ(info.operations().size(), std::size(expected));
  for (const auto& e : expected) {
    const std::string runtimeName = e.name;  // hashed at run time, not as a literal
    const engine::Operation* op = info.findOperation(runtimeName);
    ASSERT_NE(op, nullptr) << e.name;
    EXPECT_EQ(op->name, e.name);
    EXPECT_EQ(op->parameter, e.parameter) << e.name;
  }
  // Near misses: nothing, another case, a prefix, a longer word and a trailing space. A look-up
  // that compared hashes or prefixes alone could accept one of them.
  for (const char* missing : {"", "NONE", "Floa", "Floats", "Sequence "})
    EXPECT_EQ(info.findOperation(std::string_view(missing)), nullptr) << missing;
  EXPECT_EQ(registry.add<Plain>("Plain").findOperation("None"), nullptr);
}

TEST(BehaviourRegistry, BehavioursAddedInCodeGetTheirClassWhenTheSceneUsesTheRegistry) {
  engine::Log log;
  log.setEcho(false);
  BehaviourRegistry registry;
  const engine::ClassInfo& many = registry.add<ManyOperations>("ManyOperations");
  EXPECT_EQ(registry.classOf(typeid(ManyOperations)), &many);

  engine::Scene withRegistry(log);
  // Set before the component is added, which is when the behaviour gets its class.
  withRegistry.setCatalog(&registry);
  engine::GameObject& o = withRegistry.createObject("o");
  EXPECT_EQ(o.addComponent<ManyOperations>().classInfo(), &many);
  EXPECT_EQ(o.addComponent<Plain>().classInfo(), nullptr);  // not registered

  engine::Scene without(log);
  // The registry still knows the class, but this scene was given no catalog to ask.
  EXPECT_EQ(without.createObject("o").addComponent<ManyOperations>().classInfo(), nullptr);
}

}  // namespace

namespace {

class Pointer : public engine::Behaviour {
public:
  // Describing the field is what makes the reference known to the copying code, which can then
  // redirect it.
  static void describe(ClassBuilder<Pointer>& c) { c.field("target", &Pointer::target); }
  engine::ObjectHandle target;
};

}  // namespace

TEST(CopyReferences, FollowTheCopyButNeverAnObjectOfAnotherSceneWithTheSameId) {
  engine::Log log;
  log.setEcho(false);
  BehaviourRegistry registry;
  registry.add<Pointer>("Pointer");
  // Nothing else is created in either scene beforehand, so the first object of each gets the same
  // id. An extra object in one of them would end the test at the ASSERT.
  engine::Scene here(log);
  engine::Scene there(log);
  here.setCatalog(&registry);
  engine::GameObject& elsewhere = there.createObject("Elsewhere");
  engine::GameObject& original = here.createObject("Original");
  ASSERT_EQ(original.id(), elsewhere.id()) << "the case needs the same slot in both scenes";

  Pointer& pointer = original.addComponent<Pointer>();
  pointer.target = elsewhere.handle();
  // The target has the id of the object being copied but lives in the other scene. Redirecting by
  // id alone would wrongly point the copy at itself.
  EXPECT_EQ(here.instantiate(original).getComponent<Pointer>()->target, elsewhere.handle());

  pointer.target = original.handle();
  engine::GameObject& copy = here.instantiate(original);
  // A reference to the copied object itself moves to the copy, so the copy does not keep pointing
  // at its original.
  EXPECT_EQ(copy.getComponent<Pointer>()->target, copy.handle());
}
