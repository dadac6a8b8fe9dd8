// The game's sound commands as the Windows layer plays them, through a real wave-out device (on a build machine,
// wine's over a null sound card).
#include <gtest/gtest.h>

#include <string>

#include "platform/win32.h"

namespace {

constexpr const char* MUSIC = "Data/Sound/title.wav";

MCIERROR Send(const std::string& command) { return mciSendStringA(command.c_str(), nullptr, 0, nullptr); }

TEST(WavePlayer, PlaysPausesResumesAndStopsAFileWhileItsVolumeChanges) {
  EXPECT_EQ(Send(std::string("stop ") + MUSIC), static_cast<MCIERROR>(MCIERR_INVALID_DEVICE_NAME));  // never played
  EXPECT_EQ(Send("play Data/Sound/none.wav"), static_cast<MCIERROR>(MCIERR_FILE_NOT_FOUND));
  EXPECT_EQ(Send(std::string("setaudio ") + MUSIC + " volume to 400"), 0u);  // before it plays: kept for it
  const MCIERROR played = Send(std::string("play ") + MUSIC);
  if (played == MCIERR_DEVICE_NOT_READY) GTEST_SKIP() << "no sound device";
  ASSERT_EQ(played, 0u);
  for (const char* command : {"setaudio Data/Sound/TITLE.wav volume to 0", "pause Data/Sound/title.wav",
                              "setaudio Data/Sound/title.wav volume to 1000", "resume Data/Sound/title.wav",
                              "play Data/Sound/title.wav", "stop Data/Sound/title.wav"}) {
    EXPECT_EQ(Send(command), 0u) << command;
  }
  EXPECT_EQ(Send(std::string("setaudio ") + MUSIC + " volume"), static_cast<MCIERROR>(MCIERR_UNRECOGNIZED_COMMAND));
  EXPECT_TRUE(PlaySoundA("Data/Sound/mouseover.wav", nullptr, SND_ASYNC));
  EXPECT_TRUE(PlaySoundA("Data/Sound/mousedown.wav", nullptr, SND_ASYNC));
  EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
}

}  // namespace
