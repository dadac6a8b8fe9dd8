// Sound: MCI devices per file that overlap, one PlaySoundA channel that cuts off, silence without a device, and real
// samples reaching an audio driver.
#include <SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace platform_testing {
namespace {

namespace fs = std::filesystem;
using platform_test::PlayingSounds;
using platform_test::SoundLog;

// Plays generated tones through mciSendStringA and PlaySoundA and checks return codes, the list of
// playing sounds, the log of calls and, in two tests, the samples that come out. SoundTest gives
// each test a temporary game folder as its current directory, filled by WriteSineWav. The audio
// driver is chosen through environment variables, which have to be set before the first sound
// opens the device. Where output is examined, the disk driver writes it to a file that is read
// back once ResetPlatform has closed the device.
constexpr int WAV_SAMPLE_RATE = 22050;
constexpr double PI = 3.14159265358979323846;

// Writes the lowest byte first, whatever the machine's own order: 22050 is 0x5622, so as 32 bits
// it becomes 22 56 00 00.
template <typename T>
void WriteLittleEndian(std::ofstream& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit sine tone.
void WriteSineWav(const fs::path& path, double seconds, double frequency) {
  // Part samples are cut off. Three seconds give 66150 samples, and at two bytes each 132300 data
  // bytes.
  const auto samples = static_cast<uint32_t>(seconds * WAV_SAMPLE_RATE);
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk with its
  // header and 8 for the data chunk's header make 36, then the samples.
  WriteLittleEndian<uint32_t>(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  WriteLittleEndian<uint32_t>(out, 16);
  WriteLittleEndian<uint16_t>(out, 1);  // PCM
  WriteLittleEndian<uint16_t>(out, 1);  // mono
  WriteLittleEndian<uint32_t>(out, WAV_SAMPLE_RATE);
  // Bytes per second: one channel of two bytes makes 44100. The next two fields, bytes per sample
  // frame and bits per sample, must agree with it.
  WriteLittleEndian<uint32_t>(out, WAV_SAMPLE_RATE * 2);
  WriteLittleEndian<uint16_t>(out, 2);
  WriteLittleEndian<uint16_t>(out, 16);
  out.write("data", 4);
  WriteLittleEndian<uint32_t>(out, dataBytes);
  for (uint32_t i = 0; i < samples; ++i) {
    // The peak of 16000 is about half the 16-bit range; the tests that measure loudness rely on
    // it.
    const auto sample = static_cast<int16_t>(16000 * std::sin(2 * PI * frequency * i / WAV_SAMPLE_RATE));
    // Going through the unsigned type keeps the bit pattern of negative samples, so -1 is written
    // as FF FF.
    WriteLittleEndian<uint16_t>(out, static_cast<uint16_t>(sample));
  }
}

// Moves the process into a temporary folder that holds five three-second tones and one damaged
// file, so the tests can name sounds by relative paths such as Data/Sound/title.wav. The current
// directory and the environment belong to the whole process, so TearDown has to put them back for
// the next test.
class SoundTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    originalDirectory_ = fs::current_path();
    root_ = fs::temp_directory_path() / ("durnavel_sound_" + std::to_string(getpid()));
    // Removes what an earlier process with the same id may have left behind.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Data" / "Sound" / "shot");
    for (const char* name : {"title.wav", "pozadie.wav", "mouseover.wav", "mousedown.wav", "shot/explo4.wav"}) {
      WriteSineWav(root_ / "Data" / "Sound" / name, 3.0, 440.0);
    }
    std::ofstream(root_ / "Data" / "Sound" / "broken.wav") << "not a wave file";
    fs::current_path(root_);
  }
  void TearDown() override {
    // The platform is reset first, so that sounds are shut down before their files are deleted.
    PlatformTest::TearDown();
    // Several tests choose another driver, and the variable would otherwise carry over into the
    // next test.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::current_path(originalDirectory_);
    fs::remove_all(root_);
  }

  fs::path originalDirectory_;
  fs::path root_;
};

TEST_F(SoundTest, EachMciFileIsItsOwnDeviceThatPlaysFromTheStartAndStops) {
  EXPECT_EQ(mciSendStringA("play Data/Sound/title.wav", nullptr, 0, nullptr), 0u);
  EXPECT_EQ(mciSendStringA("play data\\sound\\SHOT\\explo4.wav", nullptr, 0, nullptr), 0u);
  // The list gives each name as the caller spelled it, with its backslashes and capitals, not the
  // path found on disk.
  EXPECT_EQ(PlayingSounds(), (std::vector<std::string>{"Data/Sound/title.wav", "data\\sound\\SHOT\\explo4.wav"}));

  EXPECT_EQ(mciSendStringA("play Data/Sound/title.wav", nullptr, 0, nullptr), 0u);  // again: restarts, still one
  EXPECT_EQ(PlayingSounds().size(), 2u);
  EXPECT_EQ(mciSendStringA("stop Data/Sound/title.wav", nullptr, 0, nullptr), 0u);
  EXPECT_EQ(PlayingSounds(), std::vector<std::string>{"data\\sound\\SHOT\\explo4.wav"});
  EXPECT_EQ(mciSendStringA("STOP DATA\\SOUND\\SHOT\\EXPLO4.WAV", nullptr, 0, nullptr), 0u);  // names without case
  EXPECT_TRUE(PlayingSounds().empty());

  // This file has not been played, so there is no device to stop, even though the file exists.
  EXPECT_EQ(mciSendStringA("stop Data/Sound/pozadie.wav", nullptr, 0, nullptr), MCIERR_INVALID_DEVICE_NAME);
  EXPECT_EQ(mciSendStringA("play Data/Sound/missing.wav", nullptr, 0, nullptr), MCIERR_FILE_NOT_FOUND);
  EXPECT_EQ(mciSendStringA("play Data/Sound/broken.wav", nullptr, 0, nullptr), MCIERR_FILE_NOT_FOUND);
  EXPECT_EQ(mciSendStringA("open Data/Sound/title.wav alias music", nullptr, 0, nullptr), MCIERR_UNRECOGNIZED_COMMAND);
  EXPECT_EQ(mciSendStringA("", nullptr, 0, nullptr), MCIERR_UNRECOGNIZED_COMMAND);
  EXPECT_EQ(mciSendStringA(nullptr, nullptr, 0, nullptr), MCIERR_UNRECOGNIZED_COMMAND);
  EXPECT_TRUE(PlayingSounds().empty());
  EXPECT_EQ(SoundLog().front(), "mci:play Data/Sound/title.wav");
  // Refused commands are logged as well: five accepted and six refused, the empty and the null one
  // included, make 11.
  EXPECT_EQ(SoundLog().size(), 11u);
}

TEST_F(SoundTest, PlaySoundCutsOffItsPreviousSoundButNotTheMusic) {
  mciSendStringA("play Data/Sound/pozadie.wav", nullptr, 0, nullptr);
  EXPECT_TRUE(PlaySoundA("Data/Sound/mouseover.wav", nullptr, SND_ASYNC));
  EXPECT_EQ(PlayingSounds(), (std::vector<std::string>{"Data/Sound/mouseover.wav", "Data/Sound/pozadie.wav"}));
  EXPECT_TRUE(PlaySoundA("Data/Sound/mousedown.wav", nullptr, SND_ASYNC));
  EXPECT_EQ(PlayingSounds(), (std::vector<std::string>{"Data/Sound/mousedown.wav", "Data/Sound/pozadie.wav"}));
  // A play that fails still ends the sound before it: mousedown.wav is gone from the list
  // afterwards, and only the music is left.
  EXPECT_FALSE(PlaySoundA("Data/Sound/missing.wav", nullptr, SND_ASYNC));
  EXPECT_EQ(PlayingSounds(), std::vector<std::string>{"Data/Sound/pozadie.wav"});
  EXPECT_TRUE(PlaySoundA("Data/Sound/mouseover.wav", nullptr, SND_ASYNC));
  // A null name stops the PlaySoundA channel and counts as success; the MCI music plays on.
  EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
  EXPECT_EQ(PlayingSounds(), std::vector<std::string>{"Data/Sound/pozadie.wav"});
  // Entry 0 is the command that started the music.
  EXPECT_EQ(SoundLog()[1], "playsound:Data/Sound/mouseover.wav");
}

TEST_F(SoundTest, WithoutAnAudioDeviceEverySoundIsSilentAndTheDeviceIsNotTriedAgain) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(PlaySoundA("Data/Sound/mouseover.wav", nullptr, SND_ASYNC));
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // a retry would now succeed
  // MCI and PlaySoundA share the remembered failure: the device was refused to one, and the other
  // does not try it either.
  EXPECT_EQ(mciSendStringA("play Data/Sound/title.wav", nullptr, 0, nullptr), MCIERR_DEVICE_NOT_READY);
  EXPECT_FALSE(PlaySoundA("Data/Sound/mouseover.wav", nullptr, SND_ASYNC));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // All three attempts are logged, although none of them made a sound.
  EXPECT_EQ(SoundLog().size(), 3u);

  platform_test::ResetPlatform();  // a fresh layer opens the device again
  EXPECT_TRUE(PlaySoundA("Data/Sound/mouseover.wav", nullptr, SND_ASYNC));
}

// What the process writes to its standard error while `action` runs.
template <typename Action>
std::string StandardErrorOf(const fs::path& console, Action action) {
  // Text still buffered belongs to the real standard error, so it is pushed out before the
  // descriptor is switched.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int captured = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Replacing the descriptor, rather than the stream, also catches what libraries write without
  // going through stdio.
  dup2(captured, STDERR_FILENO);
  action();
  // Flushed before the descriptor is put back, or buffered text of the action would miss the file.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(captured);
  std::ifstream in(console);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sound library's own complaints about a missing card stay off the console; the game goes on silent.
TEST_F(SoundTest, AFailingSoundCardPrintsNothing) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "durnavel_no_such_card", 1);
  BOOL played = TRUE;
  const std::string console = StandardErrorOf(root_ / "stderr.txt", [&] {
    played = PlaySoundA("Data/Sound/mouseover.wav", nullptr, SND_ASYNC);
    // Shows that standard error works again once the call has returned: muting it for good would
    // lose this text.
    std::fputs("still heard", stderr);
  });
  // TearDown resets only the driver's name, so the card's name is removed here.
  unsetenv("AUDIODEV");
  EXPECT_FALSE(played);
  EXPECT_EQ(console, "still heard");
}

// A pipe in place of a sound (nobody ever writes to it) is a damaged file: silence at once and one line saying so,
// however often it is played.
TEST_F(SoundTest, APipeInPlaceOfASoundIsSilentAtOnce) {
  const fs::path title = root_ / "Data" / "Sound" / "title.wav";
  fs::remove(title);
  // Opening a pipe for reading normally blocks until someone opens it for writing, so a layer that
  // simply opened the file would hang here.
  ASSERT_EQ(mkfifo(title.c_str(), 0600), 0);
  const std::string console = StandardErrorOf(root_ / "stderr.txt", [] {
    // Two rounds through both interfaces make four failed plays, yet the single line expected
    // below must cover them all.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(mciSendStringA("play Data/Sound/title.wav", nullptr, 0, nullptr), MCIERR_FILE_NOT_FOUND);
      EXPECT_FALSE(PlaySoundA("Data/Sound/title.wav", nullptr, SND_ASYNC));
    }
  });
  EXPECT_TRUE(PlayingSounds().empty());
  EXPECT_EQ(console, "durnavel: the sound Data/Sound/title.wav cannot be played: Invalid argument\n");
}

TEST_F(SoundTest, PlayedSamplesReachTheAudioDriver) {
  const fs::path output = root_ / "audio.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  ASSERT_TRUE(PlaySoundA("Data/Sound/mouseover.wav", nullptr, SND_ASYNC));
  // Gives the driver time to write. At 22050 two-byte samples a second, 400 ms is about 17640
  // bytes, well above the 4096 asked for below.
  SDL_Delay(400);
  platform_test::ResetPlatform();  // closing the device flushes the file

  std::ifstream in(output, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 4096u);
  int loudest = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto low = static_cast<uint8_t>(bytes[i]);
    const auto high = static_cast<uint8_t>(bytes[i + 1]);
    // The cast to 16 bits brings the sign back: bytes 80 C1 form 0xC180, which is -16000.
    const auto sample = static_cast<int16_t>(low | (high << 8));
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  EXPECT_GT(loudest, 8000);  // the tone's amplitude is 16000
}

// A file's volume reaches the channel playing it at once: three stretches of one tone at 100, 50 and 0 of 1000.
TEST_F(SoundTest, SetaudioScalesTheChannelPlayingTheFileAndRefusesWhatItCannotRead) {
  const fs::path output = root_ / "audio.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  // Two seconds outlast the three stretches of 400 ms, so silence in the last one comes from the
  // volume and not from the end of the tone.
  WriteSineWav(root_ / "Data/Sound/tone.wav", 2, 440);
  const auto setVolume = [](int volume) {
    const std::string command = "setaudio Data/Sound/tone.wav volume to " + std::to_string(volume);
    return mciSendStringA(command.c_str(), nullptr, 0, nullptr);
  };
  // Set before the file has been played, so the volume must be remembered and applied when its
  // channel starts.
  ASSERT_EQ(setVolume(100), 0u);
  ASSERT_TRUE(PlaySoundA("Data/Sound/tone.wav", nullptr, SND_ASYNC));
  constexpr Uint32 STRETCH_MS = 400;
  SDL_Delay(STRETCH_MS);
  setVolume(50);
  SDL_Delay(STRETCH_MS);
  setVolume(0);
  SDL_Delay(STRETCH_MS);
  platform_test::ResetPlatform();

  std::ifstream in(output, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 400 ms at 22050 samples a second is 8820 samples. The check below accepts a recording up to a
  // quarter stretch short, so from 24255 samples up.
  const size_t stretch = STRETCH_MS * WAV_SAMPLE_RATE / 1000;
  ASSERT_GE(bytes.size() / 2, 3 * stretch - stretch / 4);
  // The loudest sample of the middle half of each stretch, away from the moments the volume changed.
  const auto loudestOf = [&bytes, stretch](size_t index) {
    int loudest = 0;
    // For index 1 this covers samples 11025 up to 15435. The second condition stops at the end of
    // a short recording.
    for (size_t i = index * stretch + stretch / 4; i < index * stretch + 3 * stretch / 4 && 2 * i + 1 < bytes.size();
         ++i) {
      const auto low = static_cast<uint8_t>(bytes[2 * i]);
      const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
      const auto sample = static_cast<int16_t>(low | high << 8);
      loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
  };
  const int tenth = loudestOf(0);
  // A volume of 100 in 1000 brings the peak of 16000 down to about 1600. Half of that, 800, is
  // expected next, give or take 160.
  EXPECT_GT(tenth, 1000);
  EXPECT_NEAR(loudestOf(1), tenth / 2, tenth / 10);
  EXPECT_EQ(loudestOf(2), 0);

  // In turn: no value, a value that is not a number, and no file name.
  for (const char* command : {"setaudio Data/Sound/tone.wav volume", "setaudio Data/Sound/tone.wav volume to loud",
                              "setaudio volume to 5"}) {
    EXPECT_EQ(mciSendStringA(command, nullptr, 0, nullptr), MCIERR_UNRECOGNIZED_COMMAND) << command;
  }
}

TEST_F(SoundTest, PauseAndResumeNeedADeviceThatHasPlayed) {
  EXPECT_EQ(mciSendStringA("pause Data/Sound/title.wav", nullptr, 0, nullptr), MCIERR_INVALID_DEVICE_NAME);
  EXPECT_EQ(mciSendStringA("play Data/Sound/title.wav", nullptr, 0, nullptr), 0u);
  EXPECT_EQ(mciSendStringA("pause Data/Sound/title.wav", nullptr, 0, nullptr), 0u);
  // The device is found although the name is spelled with other capitals than when it was played.
  EXPECT_EQ(mciSendStringA("resume data/sound/TITLE.wav", nullptr, 0, nullptr), 0u);
}

}  // namespace
}  // namespace platform_testing
