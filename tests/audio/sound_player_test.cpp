// The music clocks and the effects, observed through the sound commands the platform layer receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_player.h"
#include "platform/test_hooks.h"

namespace {

using Log = std::vector<std::string>;

// The prefix in the log tells the two ways to play apart: mci for music and some effects,
// playsound for the other effects.
const std::string PLAY_TITLE = "mci:play Data/Sound/title.wav";
const std::string STOP_TITLE = "mci:stop Data/Sound/title.wav";
const std::string PLAY_BACKGROUND = "mci:play Data/Sound/pozadie.wav";
const std::string STOP_BACKGROUND = "mci:stop Data/Sound/pozadie.wav";

// Drives the sound player directly, without a window or a game, and reads the platform's command
// log piece by piece.
class SoundPlayerTest : public testing::Test {
 protected:
  void SetUp() override { Restart(); }
  // Also closes the audio device and frees the decoded sounds.
  void TearDown() override { platform_test::ResetPlatform(); }

  // The log and the count of entries already seen must be reset together. With an old count and an
  // emptied log, Sent would begin its copy past the end. The fresh SoundPlayer has both clocks at
  // zero and both switches on.
  static void Restart() {
    platform_test::ResetPlatform();
    seen_ = 0;
    gSoundPlayer = SoundPlayer{};
  }

  // The commands sent since the last call.
  static Log Sent() {
    const Log& log = platform_test::SoundLog();
    Log fresh(log.begin() + static_cast<std::ptrdiff_t>(seen_), log.end());
    // Moving the mark to the end makes each command show up in exactly one call.
    seen_ = log.size();
    return fresh;
  }

  static void Frame(int32_t track, uint32_t delta) {
    UpdateMusic(track, delta);
  }

 private:
  // Static because the static helpers share it; it therefore outlives a single test and needs the
  // reset in Restart.
  static inline size_t seen_ = 0;
};

}  // namespace

TEST_F(SoundPlayerTest, HugeFirstFrameStartsAndStopsAndTheNextFrameStartsAgain) {
  // One hour is far beyond the title's 144000 ms, so the same frame starts and stops the track.
  // The clock then goes to 0 and does not keep the surplus.
  Frame(MUSIC_TITLE, 3'600'000);
  EXPECT_EQ(Sent(), (Log{PLAY_TITLE, STOP_TITLE}));
  EXPECT_EQ(gSoundPlayer.titleElapsed, 0u);
  // A clock at 0 means that the track is not playing, so the next frame sends the play command
  // again and counts its own 16 ms.
  Frame(MUSIC_TITLE, 16);
  EXPECT_EQ(Sent(), (Log{PLAY_TITLE}));
  EXPECT_EQ(gSoundPlayer.titleElapsed, 16u);
}

TEST_F(SoundPlayerTest, EachTrackStopsExactlyWhenItsLoopLengthHasPassed) {
  const struct {
    int32_t track;
    uint32_t loopLength;
    std::string play;
    std::string stop;
    // Pointers to members let the same steps read either track's clock.
    uint32_t SoundPlayer::*clock;
    uint32_t SoundPlayer::*otherClock;
  } cases[] = {
      {MUSIC_TITLE, 144000, PLAY_TITLE, STOP_TITLE, &SoundPlayer::titleElapsed, &SoundPlayer::backgroundElapsed},
      {MUSIC_BACKGROUND, 41000, PLAY_BACKGROUND, STOP_BACKGROUND, &SoundPlayer::backgroundElapsed,
       &SoundPlayer::titleElapsed},
  };
  // Both loop lengths are multiples of the step, so the loop below stops exactly one step short:
  // at 143000 for the title and 40000 for the background.
  constexpr uint32_t STEP = 1000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play);
    Restart();
    Frame(c.track, STEP);
    EXPECT_EQ(Sent(), (Log{c.play}));
    while (gSoundPlayer.*c.clock < c.loopLength - STEP) Frame(c.track, STEP);
    EXPECT_EQ(Sent(), Log{}) << "no command while the track plays";
    // For the title this gives 143999, and the 1 ms after it reaches 144000, where the stop is
    // sent.
    Frame(c.track, STEP - 1);
    EXPECT_EQ(Sent(), Log{}) << "one millisecond short of the loop length";
    Frame(c.track, 1);
    EXPECT_EQ(Sent(), (Log{c.stop}));
    EXPECT_EQ(gSoundPlayer.*c.clock, 0u);
    EXPECT_EQ(gSoundPlayer.*c.otherClock, 0u);
    Frame(c.track, STEP);
    EXPECT_EQ(Sent(), (Log{c.play}));
  }
}

TEST_F(SoundPlayerTest, MusicOffLeavesTheClocksAloneAndStopMusicWorksRegardless) {
  Frame(MUSIC_TITLE, 5000);
  Frame(MUSIC_BACKGROUND, 700);
  // Throws away the two play commands, so the next check sees just what is sent with the music
  // off.
  Sent();
  gSoundPlayer.musicOn = false;
  Frame(MUSIC_TITLE, 5000);
  Frame(MUSIC_BACKGROUND, 5000);
  EXPECT_EQ(Sent(), Log{});
  EXPECT_EQ(gSoundPlayer.titleElapsed, 5000u);
  EXPECT_EQ(gSoundPlayer.backgroundElapsed, 700u);

  // What switching music off does on the settings screen; back on, the track starts from its beginning.
  StopMusic(MUSIC_TITLE);
  EXPECT_EQ(Sent(), (Log{STOP_TITLE}));
  EXPECT_EQ(gSoundPlayer.titleElapsed, 0u);
  gSoundPlayer.musicOn = true;
  Frame(MUSIC_TITLE, 16);
  EXPECT_EQ(Sent(), (Log{PLAY_TITLE}));

  StopMusic(MUSIC_BACKGROUND);
  EXPECT_EQ(Sent(), (Log{STOP_BACKGROUND}));
  EXPECT_EQ(gSoundPlayer.backgroundElapsed, 0u);
  // Stopping the background leaves the title's clock as it was.
  EXPECT_EQ(gSoundPlayer.titleElapsed, 16u);
}

TEST_F(SoundPlayerTest, ValuesThatNameNoTrackOrEffectDoNothing) {
  for (const int32_t track : {-1, 2, 1000}) {
    // The delta is longer than either loop, so a value wrongly taken for a track would leave play
    // and stop commands in the log.
    Frame(track, 200000);
    StopMusic(track);
  }
  // The eight effects have the numbers 0 to 7, so -1 and 8 are the nearest values outside.
  for (const int32_t effect : {-1, 8, 1000}) PlayEffect(effect);
  EXPECT_EQ(Sent(), Log{});
  EXPECT_EQ(gSoundPlayer.titleElapsed, 0u);
  EXPECT_EQ(gSoundPlayer.backgroundElapsed, 0u);
}

TEST_F(SoundPlayerTest, EffectsGoThroughTheirOwnCallAndFollowTheSoundSwitch) {
  // Listed in the order of the effect numbers, since the loop below plays them one after another.
  const Log expected = {
      "mci:play Data/Sound/swishin.wav",      "playsound:Data/Sound/mouseover.wav",
      "playsound:Data/Sound/mousedown.wav",   "playsound:Data/Sound/swishlock.wav",
      "mci:play Data/Sound/swishout.wav",     "playsound:Data/Sound/shot/blastcan.wav",
      "mci:play Data/Sound/shot/explo4.wav",  "mci:play Data/Sound/shot/tnsfir00.wav",
  };
  for (int32_t id = SFX_SWISH_IN; id <= SFX_MATCH_OVER; ++id) PlayEffect(id);
  EXPECT_EQ(Sent(), expected);

  gSoundPlayer.soundOn = false;
  for (int32_t id = SFX_SWISH_IN; id <= SFX_MATCH_OVER; ++id) PlayEffect(id);
  EXPECT_EQ(Sent(), Log{});
  Frame(MUSIC_BACKGROUND, 16);
  EXPECT_EQ(Sent(), (Log{PLAY_BACKGROUND})) << "music follows only its own switch";
}
