/*
 * Checks the scene setup that joins store, input and audio to a scene. The first test has a
 * behaviour look at the services from inside a frame, which shows when input is read and ended;
 * the second gives a save path that cannot be opened and expects a working store in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/SceneSetup.h"
#include "engine/audio/AudioScene.h"
#include "engine/core/GameObject.h"
#include "tests/engine/store/TempDir.h"

namespace {

// Notes, in each frame, what a behaviour sees of the services.
class Reader : public engine::Behaviour {
public:
  bool sawPress = false;
  bool servicesMissing = false;

protected:
  // Overwrites both flags in each frame, so a test reads what the latest step saw.
  void onFrame() override {
    const engine::Scene& s = scene();
    servicesMissing = !s.service<engine::Store>() || !s.service<engine::InputState>() ||
                      !s.service<engine::AudioDevice>();
    sawPress = s.service<engine::InputState>()->keyDown("space");
  }
};

TEST(SceneSetup, EveryServiceIsThereAndInputIsReadBeforeTheFrameAndEndedAfter) {
  engine::Log log;
  log.setEcho(false);
  engine::SceneSetup setup(nullptr, log, {.seed = 3});
  auto& reader = setup.scene().createObject("Reader").addComponent<Reader>();
  setup.store().setInt("CurrentSelectLevel", 2);
  EXPECT_EQ(setup.scene().service<engine::Store>()->getInt("CurrentSelectLevel"), 2);
  EXPECT_EQ(&engine::AudioScene::of(setup.scene()).device(), &setup.audioDevice());

  setup.input().setKey("space", true);
  setup.step(0.02f);
  EXPECT_FALSE(reader.servicesMissing);
  EXPECT_TRUE(reader.sawPress);
  EXPECT_FALSE(setup.input().keyDown("space")) << "the press lasts one frame";
  // The key was not released, yet keyDown is false in the second frame: it tells of the press, not
  // of the hold.
  setup.step(0.02f);
  EXPECT_FALSE(reader.sawPress);
  EXPECT_TRUE(log.lines().empty());
}

TEST(SceneSetup, ASaveFileThatCannotBeHadLeavesAStoreInMemoryAndOneErrorLine) {
  engine::Log log;
  log.setEcho(false);
  testing_support::TempDir dir;
  std::ofstream(dir / "file") << "not a folder";
  // "file" is a plain file, so no save file can be made beneath it.
  engine::SceneSetup setup(nullptr, log, {.saveFile = dir / "file" / "save.sqlite3"});
  setup.store().setInt("CurrentSelectLevel", 2);
  EXPECT_EQ(setup.store().getInt("CurrentSelectLevel"), 2);
  EXPECT_EQ(setup.store().file(), ":memory:");
  ASSERT_FALSE(log.errors().empty());
  EXPECT_EQ(log.errors().back(), "progress will not be saved this session");
}

}  // namespace
