// Frames per second of the main menu with the picture shown at 1x, at 2x and full screen on a display of a given size
// (1920 x 1080 unless told), and what the scaling costs next to one textured quad covering a framebuffer of the
// display's size, in wall time and in the process's processor time (the renderer's threads included).
//
// Starts its own virtual X server; run from the build directory (the one holding Data/):
//   bench/bench_picture_scaling_bench [frames per measurement] [rounds] [display width] [display height]
// Every round measures every set-up once, interleaved, so that other work on a shared machine falls on all of them
// alike; the figures are medians over the rounds, and the costs and their ratio are medians of each round's own.
#define GL_GLEXT_PROTOTYPES
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "harness/harness.h"
#include "harness/own_display.h"
#include "platform/sdl/picture_options.h"
#include "platform/win32.h"

namespace {

constexpr int32_t DEFAULT_DISPLAY_WIDTH = 1920;
constexpr int32_t DEFAULT_DISPLAY_HEIGHT = 1080;
constexpr int32_t DEFAULT_FRAMES = 200;
constexpr int32_t DEFAULT_ROUNDS = 7;
constexpr uint32_t FRAME_MS = 16;
constexpr int32_t WARM_UP_FRAMES = 10;

struct SetUp {
  const char* name;
  bool fullScreen;
  int windowScale;
  platform::Scaling scaling;
  bool extraQuad;  // one more textured quad, into a 1920 x 1080 framebuffer of its own
};

constexpr SetUp SET_UPS[] = {
    {"window 1x (640 x 480)", false, 1, platform::Scaling::Sharp, false},
    {"window 2x (1280 x 960)", false, 2, platform::Scaling::Sharp, false},
    {"full screen, sharp", true, 0, platform::Scaling::Sharp, false},
    {"full screen, smooth", true, 0, platform::Scaling::Smooth, false},
    {"full screen, nearest", true, 0, platform::Scaling::Nearest, false},
    {"window 1x + one display-sized quad", false, 1, platform::Scaling::Sharp, true},
};
constexpr size_t ONE_TIMES = 0;
constexpr size_t SHARP_FULL_SCREEN = 2;
constexpr size_t WITH_QUAD = 5;

// The reference quad's own framebuffer, made once per window, as large as the display.
struct QuadTarget {
  GLuint framebuffer = 0;
  GLuint colour = 0;
  int32_t width = 0;
  int32_t height = 0;
};

QuadTarget MakeQuadTarget(int32_t width, int32_t height) {
  QuadTarget target{0, 0, width, height};
  GLint picture = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &picture);
  glGenRenderbuffers(1, &target.colour);
  glBindRenderbuffer(GL_RENDERBUFFER, target.colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colour);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(picture));
  return target;
}

// The desk picture stretched over the whole target, drawn as the game draws its pictures.
void DrawReferenceQuad(const QuadTarget& target) {
  GLint picture = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &picture);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.width, target.height);
  glLoadIdentity();
  DrawImageQuad(ImageTexture(IMG_DESK2), 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(picture));
  glViewport(0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
}

void MenuFrame() {
  harness::Frame(FRAME_MS);
  RenderScene();
  glFlush();
}

bool OpenWindow(const SetUp& setUp) {
  platform::SetWindowScale(setUp.windowScale);
  platform::SetScaling(setUp.scaling);
  bool windowMade = false;
  if (harness::OpenGame(setUp.fullScreen, windowMade)) return true;
  std::fprintf(stderr, "cannot open the game's window: run from the build directory\n");
  return false;
}

void CloseWindow() {
  CloseGameWindow();
  UnregisterClassA(gGlWindow.className, gGlWindow.instance);
}

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameCost {
  double wallMs = 0;
  double cpuMs = 0;
};

FrameCost CostPerFrame(const SetUp& setUp, int32_t frames, int32_t displayWidth, int32_t displayHeight) {
  const QuadTarget target = setUp.extraQuad ? MakeQuadTarget(displayWidth, displayHeight) : QuadTarget{};
  const auto frame = [&] {
    MenuFrame();
    if (setUp.extraQuad) DrawReferenceQuad(target);
    SwapBuffers(gGlWindow.deviceContext);
  };
  for (int32_t i = 0; i < WARM_UP_FRAMES; ++i) frame();
  glFinish();
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ProcessCpuMs();
  for (int32_t i = 0; i < frames; ++i) frame();
  glFinish();
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count() / frames, (ProcessCpuMs() - cpuStart) / frames};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> Differences(const std::vector<double>& minuend, const std::vector<double>& subtrahend) {
  std::vector<double> differences;
  for (size_t round = 0; round < minuend.size(); ++round) differences.push_back(minuend[round] - subtrahend[round]);
  return differences;
}

std::vector<double> Ratios(const std::vector<double>& numerators, const std::vector<double>& denominators) {
  std::vector<double> ratios;
  for (size_t round = 0; round < numerators.size(); ++round) ratios.push_back(numerators[round] / denominators[round]);
  return ratios;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int32_t frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
  const int32_t rounds = argc > 2 ? std::atoi(argv[2]) : DEFAULT_ROUNDS;
  const int32_t displayWidth = argc > 4 ? std::atoi(argv[3]) : DEFAULT_DISPLAY_WIDTH;
  const int32_t displayHeight = argc > 4 ? std::atoi(argv[4]) : DEFAULT_DISPLAY_HEIGHT;
  if (frames <= 0 || rounds <= 0 || displayWidth <= 0 || displayHeight <= 0) return EXIT_FAILURE;
  harness::OwnDisplay display(displayWidth, displayHeight);
  if (!display.Running()) {
    std::fprintf(stderr, "%s\n", display.Problem().c_str());
    return EXIT_FAILURE;
  }
  gSoundPlayer.soundOn = false;
  gSoundPlayer.musicOn = false;

  std::vector<double> wall[std::size(SET_UPS)];
  std::vector<double> cpu[std::size(SET_UPS)];
  const char* renderer = "";
  for (int32_t round = 0; round < rounds; ++round) {
    for (size_t index = 0; index < std::size(SET_UPS); ++index) {
      if (!OpenWindow(SET_UPS[index])) return EXIT_FAILURE;
      renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
      const FrameCost cost = CostPerFrame(SET_UPS[index], frames, displayWidth, displayHeight);
      wall[index].push_back(cost.wallMs);
      cpu[index].push_back(cost.cpuMs);
      CloseWindow();
    }
  }

  std::printf("main menu on a %d x %d display, %d frames per measurement, medians of %d interleaved rounds, %s\n",
              displayWidth, displayHeight, frames, rounds, renderer);
  std::printf("%-34s %9s %9s %12s\n", "set-up", "fps", "ms/frame", "cpu ms/frame");
  for (size_t index = 0; index < std::size(SET_UPS); ++index) {
    const double median = Median(wall[index]);
    std::printf("%-34s %9.1f %9.3f %12.3f\n", SET_UPS[index].name, 1000 / median, median, Median(cpu[index]));
  }
  for (const auto& [name, costs] : {std::pair{"wall", wall}, std::pair{"processor", cpu}}) {
    const std::vector<double> scaling = Differences(costs[SHARP_FULL_SCREEN], costs[ONE_TIMES]);
    const std::vector<double> quad = Differences(costs[WITH_QUAD], costs[ONE_TIMES]);
    std::printf("%s time: full screen (sharp) costs %.3f ms a frame more than 1x, one display-sized textured quad "
                "%.3f ms; sharp / quad %.2f\n",
                name, Median(scaling), Median(quad), Median(Ratios(scaling, quad)));
  }
  return EXIT_SUCCESS;
}
