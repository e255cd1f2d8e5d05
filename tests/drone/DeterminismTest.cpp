#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

using drone_test::DroneScene;

// FNV-1a over the bytes of the values that make up the flight.
struct Hash {
  std::uint64_t h = 14695981039346656037ull;
  template <class T>
  void add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  }
};

std::uint64_t stateHash(DroneScene& s) {
  Hash hash;
  const engine::GameObject* drone = s.scene->find("Drone");
  hash.add(drone->transform().position());
  hash.add(drone->transform().rotation());
  hash.add(s.body().velocity());
  hash.add(s.body().angularVelocity());
  hash.add(s.drone().hitPoints);
  hash.add(s.drone().pWind);
  hash.add(s.scene->random().state());
  return hash.h;
}

// A scripted flight over the test location in one camera view: climb, a square of pitch and
// roll, a yaw, the wall.
std::vector<std::uint64_t> fly(std::uint64_t seed, int view = 0) {
  DroneScene s(seed);
  drone_test::presetFlightKeys(*s.store);
  s.store->setInt(foundation::kCmaView, view);
  s.loadFile("scenes/test_ground.json");
  s.drone().pMyScore = 100;
  s.drone().pForceWind = 2.0f;
  s.drone().pForceUp = 0.5f;
  const struct {
    int step;
    const char* axis;
    float value;
  } script[] = {{160, "Vertical key", 0.6f},   {220, "Vertical key", 0.0f},   {230, "Vertical key2", 1.0f},
                {300, "Vertical key2", 0.0f},  {310, "Horizontal_key2", 1.0f}, {380, "Horizontal_key2", 0.0f},
                {390, "Horizontal_key", 0.5f}, {420, "Horizontal_key", 0.0f},  {430, "Vertical key2", -1.0f}};
  std::vector<std::uint64_t> hashes;
  std::size_t next = 0;
  for (int step = 0; step < 700; ++step) {
    while (next < std::size(script) && script[next].step == step) {
      s.input.setAxis(script[next].axis, script[next].value);
      ++next;
    }
    s.steps(1);
    hashes.push_back(stateHash(s));
  }
  return hashes;
}

TEST(DroneDeterminism, SameSeedAndInputGiveTheSameStateEveryPhysicsStep) {
  const auto first = fly(7);
  const auto second = fly(7);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
  // The hash sees the random draws: another seed parts ways.
  EXPECT_NE(fly(8).back(), first.back());
}

TEST(DroneDeterminism, TheCameraViewNeverChangesTheFlight) {
  // The external view re-places its rig by random draws; they come from the presentation's own
  // stream, so wind, turbulence and jitter draw the same values in every view.
  const auto firstPerson = fly(7, 0);
  for (int view : {1, 2, 3}) {
    const auto other = fly(7, view);
    ASSERT_EQ(other.size(), firstPerson.size());
    for (std::size_t i = 0; i < other.size(); ++i) ASSERT_EQ(other[i], firstPerson[i]) << "view " << view << ", step " << i;
  }
}

}  // namespace
