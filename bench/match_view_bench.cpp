// Frames per second of a computer-against-computer match per cell size: textured, per-cell and a floor frame.
//
// The floor frame is the desk picture and a swap on the same renderer.
//
// Run from the build directory (the one holding Data/), under a display:
//   bench/bench_match_view_bench [frames per measurement] [rounds]
// Every round measures every configuration once, interleaved, and the best round of each is reported, so that other
// work on a shared machine disturbs the figures less.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/view_cells.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"

namespace {

constexpr int32_t CELL_SIZES[] = {1, 2, 5, 10};
constexpr int32_t DEFAULT_FRAMES = 100;
constexpr int32_t DEFAULT_ROUNDS = 5;
constexpr uint32_t FRAME_MS = 16;
constexpr uint32_t MATCH_START_TICKS = 123456;
constexpr uint32_t MATCH_SEED = 20261230;
constexpr int32_t WINS_NEEDED = 10;  // the scripted frames never end the match

bool OpenWindow() {
  // The start-up reads the profiles; a build folder without a profile file is no reason to stop at a message box.
  platform_test::ScriptMessageBoxes({});
  bool windowMade = false;
  if (harness::OpenWindowedGame(windowMade)) return true;
  std::fprintf(stderr, "cannot open the game's window: run from the build directory, under a display\n");
  return false;
}

// Both seats taken by the built-in computer opponents; every start gives the same match, map and moves alike.
void StartScriptedMatch(int32_t cellSize) {
  gProfileStore.players[0] = gProfileStore.profiles[0];
  gProfileStore.players[1] = gProfileStore.profiles[1];
  gProfileStore.playerSlot[0] = 0;
  gProfileStore.playerSlot[1] = 1;
  gMatch.cellSize = cellSize;
  gMatch.winsNeeded = WINS_NEEDED;
  SeedRandom(MATCH_SEED);
  gFrameClock = FrameClock{};
  BeginFrame(MATCH_START_TICKS);
  SwitchScene(SCENE_MATCH);
  EndFrameUpdate();
}

void MatchFrame() {
  BeginFrame(gFrameClock.lastFrameStart + FRAME_MS);
  UpdateMatch();
  EndFrameUpdate();
  RenderMatch();
  glFlush();
  SwapBuffers(gGlWindow.deviceContext);
}

void FloorFrame() {
  glLoadIdentity();
  DrawImageQuad(ImageTexture(IMG_DESK2), 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  glFlush();
  SwapBuffers(gGlWindow.deviceContext);
}

double FramesPerSecond(int32_t frames, void (*frame)()) {
  frame();  // the first frame makes the textures
  glFinish();
  const auto start = std::chrono::steady_clock::now();
  for (int32_t i = 0; i < frames; ++i) frame();
  glFinish();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return frames / elapsed.count();
}

double MatchFramesPerSecond(int32_t cellSize, int32_t path, int32_t frames) {
  gViewCellsPath = path;
  StartScriptedMatch(cellSize);
  return FramesPerSecond(frames, MatchFrame);
}

struct Figures {
  double floor = 0;
  double textured = 0;
  double perCell = 0;
};

void KeepBest(double& best, double measured) { best = std::max(best, measured); }

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int32_t frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
  const int32_t rounds = argc > 2 ? std::atoi(argv[2]) : DEFAULT_ROUNDS;
  if (frames <= 0 || rounds <= 0 || !OpenWindow()) return EXIT_FAILURE;
  gSoundPlayer.soundOn = false;
  gSoundPlayer.musicOn = false;

  Figures figures[std::size(CELL_SIZES)];
  for (int32_t round = 0; round < rounds; ++round) {
    for (size_t size = 0; size < std::size(CELL_SIZES); ++size) {
      KeepBest(figures[size].floor, FramesPerSecond(frames, FloorFrame));
      KeepBest(figures[size].textured, MatchFramesPerSecond(CELL_SIZES[size], VIEW_CELLS_TEXTURED, frames));
      KeepBest(figures[size].perCell, MatchFramesPerSecond(CELL_SIZES[size], VIEW_CELLS_PER_CELL, frames));
    }
  }

  std::printf("%d frames per measurement, best of %d rounds, %s\n", frames, rounds,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("cellSize  floor fps  textured fps  per-cell fps  textured/per-cell  textured cost/floor cost\n");
  for (size_t size = 0; size < std::size(CELL_SIZES); ++size) {
    const Figures& f = figures[size];
    std::printf("%8d  %9.1f  %12.1f  %12.1f  %17.1f  %24.2f\n", CELL_SIZES[size], f.floor, f.textured, f.perCell,
                f.textured / f.perCell, f.floor / f.textured);
  }
  SwitchScene(SCENE_MAIN_MENU);
  CloseGameWindow();
  return EXIT_SUCCESS;
}
