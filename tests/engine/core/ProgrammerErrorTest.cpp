/*
 * Runs misuses of the scene and behaviour API in a child process and expects each to stop with its
 * own message. A case supplies the faulty call and the text, and the test body supplies two fresh
 * scenes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

class Plain : public engine::Behaviour {};

// A misuse that only a bug in the calling code can cause, and the message it stops with.
struct Misuse {
  const char* name;
  std::function<void(engine::Scene& scene, engine::Scene& other)> act;
  const char* message;
  friend void PrintTo(const Misuse& m, std::ostream* os) { *os << m.name; }
};

class ProgrammerErrorTest : public ::testing::TestWithParam<Misuse> {};

TEST_P(ProgrammerErrorTest, StopsABuildWithAssertionsAndNamesTheFault) {
#ifdef NDEBUG
  // Without assertions the misuse would not stop the process, so the death check could not pass.
  GTEST_SKIP() << "assertions are compiled out of this build (debug and sanitize have them)";
#endif
  // Starts the test program anew for the child instead of only forking, which is sturdier when
  // other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Misuse& misuse = GetParam();
  EXPECT_DEATH(
      {
        engine::Log log;
        log.setEcho(false);
        engine::Scene scene(log, 1);
        engine::Scene other(log, 2);
        misuse.act(scene, other);
      },
      misuse.message);
}

INSTANTIATE_TEST_SUITE_P(
    Misuses, ProgrammerErrorTest,
    ::testing::Values(
        Misuse{"foreign object destroyed",
               [](engine::Scene& scene, engine::Scene& other) { scene.destroy(other.createObject("Stranger")); },
               "destroy was given an object of another scene"},
        Misuse{"foreign behaviour destroyed",
               [](engine::Scene& scene, engine::Scene& other) {
                 scene.destroy(other.createObject("Stranger").addComponent<Plain>());
               },
               "destroy was given a behaviour of another scene"},
        Misuse{"behaviour used before it is attached", [](engine::Scene&, engine::Scene&) { Plain().transform(); },
               "used before it was attached"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "foreign object destroyed"
      // becomes "foreign_object_destroyed".
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
