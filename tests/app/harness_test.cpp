// The test harness itself: sandbox contents, pixel read-back after a swap, screenshots, and the script's own checks.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <vector>

#include "app/shell.h"
#include "gfx/gl.h"
#include "harness/harness.h"
#include "harness/loudness.h"

namespace fs = std::filesystem;

namespace {

TEST(Sandbox, LinksTheDataLeavesOutWhatItIsToldAndRestoresTheDirectory) {
  const fs::path before = fs::current_path();
  fs::path root;
  {
    // The inner block ends the sandbox before the last two checks, which look at what its
    // destructor did. The root is copied out because the sandbox no longer exists by then.
    harness::Sandbox sandbox(harness::SandboxOptions().WithoutImage("Kruzok/3.tga").WithoutProfileFile());
    root = sandbox.Root();
    EXPECT_EQ(fs::current_path(), root);
    EXPECT_TRUE(fs::exists("Data/Image/Kruzok/2.tga"));
    EXPECT_FALSE(fs::exists("Data/Image/Kruzok/3.tga"));
    EXPECT_TRUE(fs::exists("Data/Sound/title.wav"));
    // A missing file reads as an empty optional, not as an empty vector, so the write that follows
    // has to create it.
    EXPECT_FALSE(sandbox.ReadProfileFile().has_value());
    sandbox.WriteProfileFile({1, 2, 3});
    EXPECT_EQ(sandbox.ReadProfileFile(), (std::vector<uint8_t>{1, 2, 3}));
    // The game names the file with a backslash and lower case; it must land in the sandbox's slot.
    EXPECT_EQ(ResolveGamePath("data\\profiles.dat"), "Data/profiles.dat");
  }
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_FALSE(fs::exists(root));
}

TEST(GameScript, ReadsTheSwappedFrameAndSavesItAsPng) {
  harness::Game game;
  const harness::Rgb red{255, 0, 0};
  game.AnswerBox(IDYES)
      .Frames(2)
      .Do(
          [] {
            // Identity and no texture make the rectangle's units plain red pixels. From (100, 50)
            // to (110, 60) it fills columns 100..109 and rows 50..59, so the checks at 110 and 60
            // touch the first pixels outside it.
            glLoadIdentity();
            glDisable(GL_TEXTURE_2D);
            glColor3ub(255, 0, 0);
            glRecti(100, 50, 110, 60);
            glEnable(GL_TEXTURE_2D);
            PresentFrame();
          },
          "draw a red square and show it")
      .ExpectPixel(100, 50, red, 0, "its top-left pixel")
      .ExpectPixel(109, 59, red, 0, "its bottom-right pixel")
      .Expect([&] { return !harness::Near(harness::PixelAt(110, 50), red, 0); }, "right of it")
      .Expect([&] { return !harness::Near(harness::PixelAt(100, 60), red, 0); }, "below it")
      .Screenshot("harness_red_square");
  EXPECT_EQ(game.Run(), 0);

  std::ifstream png(fs::path(DURNAVEL_BINARY_DIR) / "screenshots" / "harness_red_square.png", std::ios::binary);
  // 24 bytes reach as far as the height: 8 of signature, 4 of chunk length (13), 4 of chunk name,
  // then width and height, high byte first. That gives 2 * 256 + 128 = 640 and 1 * 256 + 224 =
  // 480. If the file cannot be opened the buffer stays zero and the comparison fails.
  std::vector<unsigned char> head(24);
  png.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  const std::vector<unsigned char> signatureAndHeader = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                                         'I',  'H', 'D', 'R', 0,    0,    2,    128,  0, 0, 1, 224};
  EXPECT_EQ(head, signatureAndHeader) << "a 640 x 480 PNG";
}

TEST(GameScript, ReportsStepsTheGameNeverReached) {
  // The macro passes only if the block raises exactly one non-fatal failure containing this text.
  // Its statement cannot use the test's local variables, so the game is built inside it. F5 ends
  // the run before ten frames have passed.
  EXPECT_NONFATAL_FAILURE(
      {
        harness::Game game;
        game.AnswerBox(IDYES).KeyDown(VK_F5).Frames(10);
        game.Run();
      },
      "the game ended before the step \"10 frames\" ran");
}

TEST(GameScript, ReportsAFailedExpectationWithItsDescription) {
  // The expected text includes the swap count, so the report must say when the expectation failed
  // as well as which one it was.
  EXPECT_NONFATAL_FAILURE(
      {
        harness::Game game;
        game.AnswerBox(IDYES).Expect([] { return false; }, "never true");
        game.Run();
      },
      "never true (after swap 1");
}

// The meter's calibration: a full-scale sine near 1 kHz reads -3 LUFS in one channel, and the gates leave silence out.
TEST(LoudnessMeter, ReadsASineAsTheStandardSaysAndGatesOutTheQuietPart) {
  constexpr int RATE = 22050;
  const auto sine = [](double amplitude, double seconds) {
    std::vector<int16_t> samples;
    for (int i = 0; i < static_cast<int>(seconds * RATE); ++i) {
      // Scaling by 32767 keeps amplitude 1.0 within int16. As 997 shares no factor with 22050, the
      // samples run through a whole second before they repeat, so the peaks are not hit at the
      // same few phases.
      samples.push_back(static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * 997 * i / RATE))));
    }
    return samples;
  };
  EXPECT_NEAR(harness::IntegratedLoudness(sine(1.0, 3), RATE), -3.01, 0.1);
  // A tenth of the amplitude is 20 dB less: -3.01 - 20 = -23.01.
  EXPECT_NEAR(harness::IntegratedLoudness(sine(0.1, 3), RATE), -23.01, 0.1);
  std::vector<int16_t> withSilence = sine(0.1, 3);
  // Tripling the size appends six seconds of zeros to three of tone. Averaged without gates, the
  // power would drop to a third, about 4.8 dB lower, far outside the tolerance of 0.2.
  withSilence.resize(withSilence.size() * 3, 0);
  EXPECT_NEAR(harness::IntegratedLoudness(withSilence, RATE), -23.01, 0.2) << "silence is gated out";
  // Pure silence has no power to take a logarithm of; the meter must return exactly -70, not minus
  // infinity.
  EXPECT_EQ(harness::IntegratedLoudness(std::vector<int16_t>(RATE, 0), RATE), -70.0);
}

}  // namespace
