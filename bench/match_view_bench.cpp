// Frames per second of a computer-against-computer match per cell size: textured, per-cell and a floor frame; and where
// a frame's time goes: the views' texel diffing and upload, and the labels.
//
// The floor frame is the desk picture and a swap on the same renderer.
//
// Run from the build directory (the one holding Data/), under a display:
//   bench/bench_match_view_bench [frames per measurement] [rounds]
// Every round measures every configuration once, interleaved; each figure is the median over the rounds, and each
// ratio the median of the rounds' own ratios, so that other work on a shared machine disturbs both sides of a ratio
// alike.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match/match_view.h"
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

// The process's processor time, its renderer threads included: on a machine busier than its cores, a frame's cost
// shows here while its wall time also holds the waits for a core.
double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Rate {
  double fps;
  double cpuMsPerFrame;
};

Rate FramesPerSecond(int32_t frames, void (*frame)()) {
  frame();  // the first frame makes the textures
  glFinish();
  const double cpuStart = CpuMs();
  const auto start = std::chrono::steady_clock::now();
  for (int32_t i = 0; i < frames; ++i) frame();
  glFinish();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {frames / elapsed.count(), (CpuMs() - cpuStart) / frames};
}

Rate MatchFramesPerSecond(int32_t cellSize, int32_t path, int32_t frames) {
  gViewCellsPath = path;
  StartScriptedMatch(cellSize);
  return FramesPerSecond(frames, MatchFrame);
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

double MsPerFrame(int32_t frames, const std::function<void()>& frame) {
  glFinish();
  const auto start = std::chrono::steady_clock::now();
  for (int32_t i = 0; i < frames; ++i) frame();
  glFinish();
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / frames;
}

// A floor frame with more drawn on the desk: its cost above the floor frame is the cost of what was added. Short runs
// of both alternate, and the median of the differences of neighbouring runs is taken, so a busy moment of the machine
// falls on both sides of a difference or is outvoted.
template <typename Draw>
double MsAboveFloor(int32_t frames, Draw draw) {
  constexpr int32_t RUN = 5;
  int32_t frame = 0;
  const auto extended = [&draw, &frame] {
    glLoadIdentity();
    DrawImageQuad(ImageTexture(IMG_DESK2), 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
    draw(frame++);
    glFlush();
    SwapBuffers(gGlWindow.deviceContext);
  };
  extended();
  std::vector<double> differences;
  for (int32_t run = 0; run < std::max(1, frames / RUN); ++run) {
    const double floorMs = MsPerFrame(RUN, FloorFrame);
    differences.push_back(MsPerFrame(RUN, extended) - floorMs);
  }
  return Median(differences);
}

// Both views' terrain, each at its tank, as RenderMatch draws it: standing still, or scrolling one cell right and
// down every frame (which exposes one new column and one new row).
double ViewTerrainMs(int32_t cellSize, int32_t frames, bool scrolling) {
  gViewCellsPath = VIEW_CELLS_TEXTURED;
  StartScriptedMatch(cellSize);
  return MsAboveFloor(frames, [scrolling](int32_t i) {
    const int32_t step = scrolling ? i % gMatch.viewCols : 0;
    glDisable(GL_TEXTURE_2D);
    for (int32_t view = 0; view < 2; ++view) {
      const Tank& tank = gMatch.tanks[view];
      glLoadIdentity();
      glTranslatef(static_cast<GLfloat>(MATCH_HALF_LEFT[view]), MATCH_VIEW_TOP, 0);
      DrawViewTerrain(view, tank.x - gMatch.viewCols / 2 + step, tank.y - gMatch.viewRows / 2 + step);
    }
    glEnable(GL_TEXTURE_2D);
  });
}

double LabelsMs(int32_t path, int32_t frames) {
  gTextBatchPath = path;
  const double ms = MsAboveFloor(frames, [](int32_t) {
    glLoadIdentity();
    DrawMatchLabels();
  });
  gTextBatchPath = TEXT_BATCH_ONE_DRAW;
  return ms;
}

struct Samples {
  std::vector<double> floor, textured, perCell, texturedPerPerCell, texturedCostPerFloor, texturedCpuPerFloorCpu;
  std::vector<double> viewsStill, viewsScrolling;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int32_t frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
  const int32_t rounds = argc > 2 ? std::atoi(argv[2]) : DEFAULT_ROUNDS;
  if (frames <= 0 || rounds <= 0 || !OpenWindow()) return EXIT_FAILURE;
  gSoundPlayer.soundOn = false;
  gSoundPlayer.musicOn = false;

  Samples samples[std::size(CELL_SIZES)];
  std::vector<double> labelsGlyphLists, labelsOneDraw, labelsRatio;
  for (int32_t round = 0; round < rounds; ++round) {
    for (size_t size = 0; size < std::size(CELL_SIZES); ++size) {
      Samples& s = samples[size];
      const Rate floorRate = FramesPerSecond(frames, FloorFrame);
      const Rate texturedRate = MatchFramesPerSecond(CELL_SIZES[size], VIEW_CELLS_TEXTURED, frames);
      const double floor = floorRate.fps;
      const double textured = texturedRate.fps;
      const double perCell = MatchFramesPerSecond(CELL_SIZES[size], VIEW_CELLS_PER_CELL, frames).fps;
      s.texturedCpuPerFloorCpu.push_back(texturedRate.cpuMsPerFrame / floorRate.cpuMsPerFrame);
      s.floor.push_back(floor);
      s.textured.push_back(textured);
      s.perCell.push_back(perCell);
      s.texturedPerPerCell.push_back(textured / perCell);
      s.texturedCostPerFloor.push_back(floor / textured);
      s.viewsStill.push_back(ViewTerrainMs(CELL_SIZES[size], frames, false));
      s.viewsScrolling.push_back(ViewTerrainMs(CELL_SIZES[size], frames, true));
    }
    const double glyphLists = LabelsMs(TEXT_BATCH_GLYPH_LISTS, frames);
    const double oneDraw = LabelsMs(TEXT_BATCH_ONE_DRAW, frames);
    labelsGlyphLists.push_back(glyphLists);
    labelsOneDraw.push_back(oneDraw);
    labelsRatio.push_back(oneDraw / glyphLists);
  }

  std::printf("%d frames per measurement, median of %d interleaved rounds, %s\n", frames, rounds,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf(
      "cellSize  floor fps  textured fps  per-cell fps  textured/per-cell  textured cost/floor cost  in processor time\n");
  for (size_t size = 0; size < std::size(CELL_SIZES); ++size) {
    const Samples& s = samples[size];
    std::printf("%8d  %9.1f  %12.1f  %12.1f  %17.1f  %24.2f  %17.2f\n", CELL_SIZES[size], Median(s.floor),
                Median(s.textured), Median(s.perCell), Median(s.texturedPerPerCell), Median(s.texturedCostPerFloor),
                Median(s.texturedCpuPerFloorCpu));
  }
  std::printf("\nviews' terrain (texel diffing, upload and the two quads), ms per frame above the floor frame\n");
  std::printf("cellSize  standing still  scrolling a cell a frame\n");
  for (size_t size = 0; size < std::size(CELL_SIZES); ++size) {
    const Samples& s = samples[size];
    std::printf("%8d  %14.3f  %24.3f\n", CELL_SIZES[size], Median(s.viewsStill), Median(s.viewsScrolling));
  }
  std::printf("\nlabels, ms per frame above the floor frame: glyph lists %.3f, one batch %.3f, batch/lists %.2f\n",
              Median(labelsGlyphLists),
              Median(labelsOneDraw), Median(labelsRatio));
  SwitchScene(SCENE_MAIN_MENU);
  CloseGameWindow();
  return EXIT_SUCCESS;
}
