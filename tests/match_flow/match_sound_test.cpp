// The sound of a fierce stretch of a match, captured as the sound card would get it (SDL's disk driver): the music and
// the effects over it are mixed without a clipped sample.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "match/match.h"
#include "match/match_fixture.h"
#include "match/match_flow.h"
#include "platform/test_hooks.h"

using namespace match_fixture;

namespace {

constexpr int32_t FULL_SCALE = 32767;

// The samples the mixer sent to the device, from the disk driver's file of 16-bit mono samples.
std::vector<int16_t> CapturedSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8));
  }
  return samples;
}

class MatchSoundTest : public OpenField {
 protected:
  void SetUp() override {
    capture_ = testing::TempDir() + "match_sound." + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture_.c_str(), 1);
    OpenField::SetUp();
  }
  void TearDown() override {
    platform_test::ResetPlatform();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    std::remove(capture_.c_str());
  }

  std::string capture_;
};

TEST_F(MatchSoundTest, MusicShotsAndExplosionsTogetherNeverClip) {
  // Face to face in one column, both holding fire: shots every 150 ms from both, hits, and after about three seconds
  // a tank bursts, over the background music. The frames run in real time so that the mixer plays what they start.
  PlaceTank(blue(), x0, y0 - 20);
  blue().direction = DIR_DOWN;
  PressKey(RED_KEYS[KEY_FIRE]);
  PressKey(BLUE_KEYS[KEY_FIRE]);
  bool burst = false;
  for (int32_t frame = 0; frame < 330; ++frame) {
    AdvanceClock(16);
    UpdateMatch();
    burst = burst || red().exploding || blue().exploding;
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  ASSERT_TRUE(burst) << "the stretch must include an explosion";
  platform_test::ResetPlatform();  // closing the device flushes the capture

  const std::vector<int16_t> samples = CapturedSamples(capture_);
  ASSERT_GT(samples.size(), 22050u * 4) << "at least four seconds captured";
  int32_t clipped = 0;
  int32_t loudest = 0;
  for (const int16_t sample : samples) {
    const int32_t level = std::abs(static_cast<int32_t>(sample));
    clipped += level >= FULL_SCALE;
    loudest = std::max(loudest, level);
  }
  EXPECT_EQ(clipped, 0);
  // Louder than any one sound may be on its own: the capture really holds sounds on top of each other.
  EXPECT_GT(loudest, FULL_SCALE * 4 / 10);
}

}  // namespace
