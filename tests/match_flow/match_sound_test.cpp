// The sound of a match, captured as the sound card would get it (SDL's disk driver): at the default volumes a match
// sounds about as loud as players expect (-18 LUFS), and at full volume a fierce stretch, the music and the effects
// over it, is mixed without a clipped sample.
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
#include "harness/loudness.h"
#include "match/match_fixture.h"
#include "match/match_flow.h"
#include "audio/sound_player.h"
#include "platform/test_hooks.h"

using namespace match_fixture;

namespace {

constexpr int32_t FULL_SCALE = 32767;
constexpr int SAMPLE_RATE = 22050;
constexpr uint32_t FRAME_MS = 16;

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

  // Both volumes at that step, as the settings screen leaves them.
  static void SetVolumes(int32_t step) {
    gSoundPlayer.musicVolume = step;
    gSoundPlayer.effectsVolume = step;
    ApplyVolumes();
  }

  // One frame of the match, in real time so that the mixer plays what it starts.
  static void PlayFrame() {
    AdvanceClock(FRAME_MS);
    UpdateMatch();
    std::this_thread::sleep_for(std::chrono::milliseconds(FRAME_MS));
  }

  // Closing the device flushes the capture.
  std::vector<int16_t> Captured() {
    platform_test::ResetPlatform();
    return CapturedSamples(capture_);
  }

  std::string capture_;
};

TEST_F(MatchSoundTest, AtFullVolumeMusicShotsAndExplosionsTogetherNeverClip) {
  // Face to face in one column, both holding fire: shots every 150 ms from both, hits, and after about three seconds
  // a tank bursts, over the background music.
  SetVolumes(VOLUME_STEP_MAX);
  PlaceTank(blue(), x0, y0 - 20);
  blue().direction = DIR_DOWN;
  PressKey(RED_KEYS[KEY_FIRE]);
  PressKey(BLUE_KEYS[KEY_FIRE]);
  bool burst = false;
  for (int32_t frame = 0; frame < 330; ++frame) {
    PlayFrame();
    burst = burst || red().exploding || blue().exploding;
  }
  ASSERT_TRUE(burst) << "the stretch must include an explosion";

  const std::vector<int16_t> samples = Captured();
  ASSERT_GT(samples.size(), SAMPLE_RATE * 4u) << "at least four seconds captured";
  int32_t clipped = 0;
  int32_t loudest = 0;
  for (const int16_t sample : samples) {
    const int32_t level = std::abs(static_cast<int32_t>(sample));
    clipped += level >= FULL_SCALE;
    loudest = std::max(loudest, level);
  }
  EXPECT_EQ(clipped, 0);
  // Louder than any one sound may be on its own: the capture really holds sounds on top of each other.
  EXPECT_GT(loudest, FULL_SCALE * 7 / 10);
}

TEST_F(MatchSoundTest, AtTheDefaultVolumesAMatchSoundsAtAboutMinus18Lufs) {
  // The music with a shot now and then and, half-way, a tank that bursts: eight seconds of an ordinary match.
  SetVolumes(VOLUME_STEP_DEFAULT);
  for (int32_t frame = 0; frame < 500; ++frame) {
    if (frame % 90 == 0) PressKey(RED_KEYS[KEY_FIRE]);
    if (frame % 90 == 10) ReleaseKey(RED_KEYS[KEY_FIRE]);
    if (frame == 250) blue().hp = 0;
    PlayFrame();
  }
  const double loudness = harness::IntegratedLoudness(Captured(), SAMPLE_RATE);
  EXPECT_NEAR(loudness, -18.0, 2.0);
}

}  // namespace
