#include <filesystem>

#include <glm/geometric.hpp>

#include "characters/AI_NAV_Horse.h"
#include "characters/AI_NAV_Zomb.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::AI_NAV_Horse;
using characters::AI_NAV_Zomb;

/// The fixture's ground walked by a mesh 80 m square.
class NavigatorsTest : public CharactersTest {
protected:
  NavigatorsTest() {
    engine::NavWorld::of(scene).cacheFolder = std::filesystem::path(::testing::TempDir()) / "characters-navcache";
    auto& surface = scene.createObject("NavMesh").addComponent<engine::NavMeshSurface>();
    surface.size = {80, 10, 80};
  }

  engine::GameObject& walker(const std::string& name, const char* clipFile, std::initializer_list<const char*> clips) {
    engine::GameObject& o = scene.createObject(name);
    o.addComponent<engine::NavMeshAgent>().setEnabled(false);
    auto& animation = scene.createObject("Body", &o).addComponent<engine::Animation>();
    for (const char* clip : clips) animation.addClip(std::string(clipFile) + "#" + clip, clip);
    return o;
  }

  AI_NAV_Horse& horse() {
    engine::GameObject& o = walker("Horse", "anim/horse.json", {"idle", "walk", "run"});
    // The pivot stands where the horse starts and does not turn with it.
    engine::GameObject& pivot = scene.createObject("Look");
    engine::GameObject& away = scene.createObject("Away", &pivot);
    away.transform().setLocalPosition({0, 0, -12});  // behind the way the pivot looks
    auto& h = o.addComponent<AI_NAV_Horse>();
    h.loockAt = pivot.handle();
    h.loockInvertTarget = away.handle();
    h.IgagaSoundInst = prefab("Neigh");
    return h;
  }
};

TEST_F(NavigatorsTest, TheHorseWalksAwayNearGallopsAwayCloseAndStandsFar) {
  engine::GameObject& drone = box("Drone", {0, 1, 15}, glm::vec3(0.4f));
  AI_NAV_Horse& h = horse();
  auto& nav = *h.gameObject().getComponent<engine::NavMeshAgent>();
  struct Band {
    float distance;
    bool moving;
    float speed;
    bool neighs;
  } bands[] = {{15.0f, true, 2.0f, true}, {8.0f, true, 7.0f, true}, {25.0f, false, 0.0f, false}};
  for (const Band& band : bands) {
    SCOPED_TRACE(band.distance);
    // The drone keeps its distance on the horse's +Z side, wherever the horse goes.
    auto follow = [&](float s) {
      for (int i = 0; i < int(s / kStep); ++i) {
        drone.transform().setPosition(h.transform().position() + glm::vec3(0, 1, band.distance));
        steps(1);
      }
    };
    follow(3.5f);  // longer than any gait's clip, so the band's gait has been chosen
    const std::size_t neighsBefore = named("Neigh(Clone)").size();
    const glm::vec3 from = h.transform().position();
    follow(6.5f);
    EXPECT_EQ(nav.enabled(), band.moving);
    if (band.moving) {
      EXPECT_FLOAT_EQ(nav.speed, band.speed);
      EXPECT_LT(h.transform().position().z, from.z - 1.0f) << "it moves away from the drone";
    }
    EXPECT_EQ(named("Neigh(Clone)").size() > neighsBefore, band.neighs) << "it neighs only while the drone is near";
  }
}

TEST_F(NavigatorsTest, TheNavigatingZombieStandsFarWalksUpAndStrikesInItsClipWindow) {
  Heard& player = listener("Player_Box", {0, 0.5f, 40});
  player.gameObject().setTag("Player");
  engine::GameObject& o = walker("Nav_Zombie", "anim/zombie.json", {"idle", "walk", "attack"});
  auto& z = o.addComponent<AI_NAV_Zomb>();
  seconds(2.0f);
  EXPECT_LT(glm::distance(o.transform().position(), glm::vec3(0.0f)), 0.1f) << "40 m away it stands";

  player.transform().setPosition({0, 0.5f, 20});
  seconds(3.0f);
  EXPECT_TRUE(o.getComponent<engine::NavMeshAgent>()->enabled());
  EXPECT_GT(o.transform().position().z, 2.0f) << "20 m away it walks up";

  player.transform().setPosition(o.transform().position() + glm::vec3(0, 0.5f, 4));
  seconds(6.0f);
  EXPECT_FALSE(o.getComponent<engine::NavMeshAgent>()->enabled());
  const int blows = player.count("ApplyDamage");
  EXPECT_GE(blows, 1);
  EXPECT_LE(blows, 6) << "at most one check a second";
  for (const auto& [message, amount] : player.log) {
    EXPECT_GE(amount, 0.0f);
    EXPECT_LE(amount, 10.0f);
  }
  EXPECT_GE(z.time, float(scene.clock().time()) - 1.0f);
}

}  // namespace
}  // namespace characters_test
