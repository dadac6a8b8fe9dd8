// The Windows backend's own sound path: reading the game's wave files and scaling their samples to a volume.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "harness/harness.h"
#include "platform/windows/wave_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds small wave files in memory and checks which of them the Windows reader accepts, what it
// reads from them and how samples are scaled. The Put helpers append little-endian numbers and
// framed chunks, from which Format and Wave assemble a whole file. Another test feeds the reader
// the game's own sound files from the data folder.
void Put32(Bytes& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}
// Low byte first: 22050, which is 0x5622, is stored as 22 56.
void Put16(Bytes& bytes, uint16_t value) {
  bytes.push_back(static_cast<uint8_t>(value));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}
// An odd body gets a padding byte that its stored size leaves out: three bytes are stored as size
// 3 but take up four.
void PutChunk(Bytes& bytes, const char* id, const Bytes& body) {
  bytes.insert(bytes.end(), id, id + 4);
  Put32(bytes, static_cast<uint32_t>(body.size()));
  bytes.insert(bytes.end(), body.begin(), body.end());
  if (body.size() % 2 != 0) bytes.push_back(0);
}

// One channel at 22050 Hz; with 16 bits that makes 44100 bytes a second and 2 bytes a frame. Tag 1
// is plain PCM.
Bytes Format(uint16_t tag, uint16_t bits) {
  Bytes format;
  Put16(format, tag);
  Put16(format, 1);
  Put32(format, 22050);
  Put32(format, 22050 * bits / 8);
  Put16(format, static_cast<uint16_t>(bits / 8));
  Put16(format, bits);
  return format;
}

// A RIFF file of the given chunks; `claimed` overrides the data chunk's stored size.
Bytes Wave(const Bytes& format, const Bytes& samples, const Bytes& extra = {}, uint32_t claimed = 0) {
  Bytes body;
  // The array also holds a terminating zero, so exactly four bytes are copied.
  const char wave[] = "WAVE";
  body.insert(body.end(), wave, wave + 4);
  PutChunk(body, "fmt ", format);
  if (!extra.empty()) PutChunk(body, "LIST", extra);
  const size_t dataAt = body.size();
  PutChunk(body, "data", samples);
  // The size follows the four-byte id. Only its lowest byte is replaced, so the claimed size must
  // stay under 256.
  if (claimed != 0) body[dataAt + 4] = static_cast<uint8_t>(claimed);
  Bytes file = {'R', 'I', 'F', 'F'};
  Put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// The cast keeps the bit pattern: -2 is stored as FE FF.
Bytes Samples16(const std::vector<int16_t>& values) {
  Bytes bytes;
  for (int16_t value : values) Put16(bytes, static_cast<uint16_t>(value));
  return bytes;
}

TEST(WaveFile, ReadsPcmPastOtherChunksAndRefusesWhatItCannotPlay) {
  platform::WaveSound sound;
  const Bytes samples = Samples16({1, -2, 3});
  // The extra chunk has an odd length, so the reader must skip its padding byte as well to find
  // the data.
  ASSERT_TRUE(platform::ReadWaveFile(Wave(Format(1, 16), samples, {'i', 'n', 'f'}), sound));
  EXPECT_EQ(sound.channels, 1);
  EXPECT_EQ(sound.sampleRate, 22050u);
  EXPECT_EQ(sound.bitsPerSample, 16);
  EXPECT_EQ(sound.samples, samples);

  const Bytes whole = Wave(Format(1, 16), samples);
  // The whole file is 50 bytes long; cutting 8 takes the six sample bytes and half of the data
  // chunk's size field.
  const struct {
    const char* what;
    Bytes file;
  } REFUSED[] = {
      {"compressed", Wave(Format(2, 16), samples)},
      {"24 bits", Wave(Format(1, 24), samples)},
      {"a data chunk past the end", Wave(Format(1, 16), samples, {}, 200)},
      {"cut short", Bytes(whole.begin(), whole.end() - 8)},
      {"not RIFF", Bytes(whole.begin() + 4, whole.end())},
      {"empty", {}},
  };
  for (const auto& refused : REFUSED) {
    platform::WaveSound ignored;
    EXPECT_FALSE(platform::ReadWaveFile(refused.file, ignored)) << refused.what;
  }
}

// Every sound the game plays is one the Windows backend can read: a file it refused would be silent there.
TEST(WaveFile, ReadsEveryGeneratedSound) {
  // The paths come from the game's own tables, so a sound added there is tested too.
  std::vector<std::string> files(std::begin(EFFECT_FILES), std::end(EFFECT_FILES));
  for (const MusicFile& music : MUSIC_FILES) files.emplace_back(music.path);
  for (const std::string& file : files) {
    const Bytes bytes = harness::ReadBytes(std::string(DURNAVEL_DATA_DIR) + "/" + file);
    platform::WaveSound sound;
    EXPECT_TRUE(platform::ReadWaveFile(bytes, sound)) << file;
    EXPECT_GT(sound.samples.size(), 1000u) << file;
  }
}

TEST(WaveFile, ScalesSamplesToTheVolume) {
  platform::WaveSound loud;
  loud.bitsPerSample = 16;
  loud.samples = Samples16({32767, -32768, 1000, -1001, 0});
  platform::WaveSound eightBit;
  eightBit.bitsPerSample = 8;
  eightBit.samples = {255, 0, 128, 129};
  // Halves round away from zero: 32767 at 500 is 16383.5 and gives 16384, -1001 gives -501.
  // Eight-bit samples are scaled around their silence, 128, so 255 becomes 128 + 63.5, rounded to
  // 192.
  const struct {
    const platform::WaveSound& sound;
    int volume;
    Bytes expected;
  } CASES[] = {
      {loud, 1000, Samples16({32767, -32768, 1000, -1001, 0})},
      {loud, 500, Samples16({16384, -16384, 500, -501, 0})},
      {loud, 0, Samples16({0, 0, 0, 0, 0})},
      {eightBit, 1000, {255, 0, 128, 129}},
      {eightBit, 500, {192, 64, 128, 129}},
      {eightBit, 0, {128, 128, 128, 128}},
  };
  for (const auto& test : CASES) {
    // The filler occurs in no expected result, so a byte left unwritten shows up.
    Bytes out(test.sound.samples.size(), 0xEE);
    platform::ScaleSamples(test.sound, test.volume, out.data());
    EXPECT_EQ(out, test.expected) << test.sound.bitsPerSample << " bits at " << test.volume;
  }
}

}  // namespace
