// The split-screen picture of a match: each player's status bars and view centred on their tank, then the labels and
// the notices over them.
#include "match/match_view.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/frame_clock.h"
#include "app/random.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "match/match.h"
#include "match/match_notices.h"
#include "match/view_cells.h"

int32_t gOwnNetworkView = 0;

namespace {

constexpr int32_t VIEW_BOTTOM = MATCH_VIEW_TOP + MATCH_VIEW_HEIGHT;

constexpr int32_t HP_BAR_TOP = 410;
constexpr int32_t HP_BAR_BOTTOM = 430;
constexpr int32_t ENERGY_BAR_TOP = 385;
constexpr int32_t ENERGY_BAR_BOTTOM = 405;
constexpr int32_t SPLIT_BAR_WIDTH = 125;  // tank and fort bars side by side
constexpr int32_t FORT_BAR_OFFSET = 135;  // from the half's left edge
constexpr Colour FRAME_GREY = {150, 150, 150};

constexpr int32_t WINS_LABEL_Y = 370;
constexpr int32_t HP_LABEL_Y = 425;
constexpr int32_t ENERGY_LABEL_Y = 400;

constexpr float NOISE_MAX_PERCENT = 25;
constexpr int32_t NOISE_MIN_ODDS = 5;
constexpr int32_t NOISE_BURST_MS = 60;

constexpr Colour LABEL_COLOUR = {255, 200, 0};

// Kept from frame to frame, so its buffers are allocated once.
TextBatch gLabels;

// Full (0, 100, 0) through half (200, 100, 0) to empty (200, 0, 0).
Colour RampColour(float percent) {
  constexpr float HALF = 50;
  constexpr int32_t FULL_RED = 200;
  constexpr int32_t FULL_GREEN = 100;
  if (percent <= HALF) return {FULL_RED, static_cast<GLubyte>(static_cast<int32_t>(2.0f * percent)), 0};
  return {static_cast<GLubyte>(static_cast<int32_t>(FULL_RED - (percent - HALF) * 4.0f)), FULL_GREEN, 0};
}

// A bar filled to scale x percent units from left, and its frame out to frameRight.
void DrawBar(int32_t left, int32_t top, int32_t bottom, float percent, float scale, int32_t frameRight) {
  if (percent >= 0) {
    SetColour(RampColour(percent));
    glRecti(left, top, left + static_cast<int32_t>(scale * percent), bottom);
  }
  SetColour(FRAME_GREY);
  DrawOutlineRect(left, top, frameRight, bottom);
}

void DrawStatusBars(int32_t player, int32_t left) {
  constexpr float SPLIT_SCALE = 1.25f;  // 125 units at 100 %
  constexpr float WIDE_SCALE = 2.6f;    // MATCH_VIEW_WIDTH units at 100 %
  const int32_t right = left + MATCH_VIEW_WIDTH;
  const Tank& tank = gMatch.tanks[player];
  if (gMatch.destructibleForts) {
    DrawBar(left, HP_BAR_TOP, HP_BAR_BOTTOM, HpPercent(tank), SPLIT_SCALE, left + SPLIT_BAR_WIDTH);
    DrawBar(left + FORT_BAR_OFFSET, HP_BAR_TOP, HP_BAR_BOTTOM, FortHpPercent(gMatch.forts[player]), SPLIT_SCALE, right);
  } else {
    DrawBar(left, HP_BAR_TOP, HP_BAR_BOTTOM, HpPercent(tank), WIDE_SCALE, right);
  }
  DrawBar(left, ENERGY_BAR_TOP, ENERGY_BAR_BOTTOM, EnergyPercent(tank), WIDE_SCALE, right);
}

// Where a view's own units land on the screen: as they are in the split screen, or enlarged for the own view.
struct ViewPlacement {
  float scale = 1;
  float x = 0;
  float y = 0;
};
ViewPlacement gPlacement;

int32_t PlacedX(int32_t x) { return static_cast<int32_t>(gPlacement.x + gPlacement.scale * static_cast<float>(x)); }
int32_t PlacedY(int32_t y) { return static_cast<int32_t>(gPlacement.y + gPlacement.scale * static_cast<float>(y)); }

void ScissorTo(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  glScissor(PlacedX(left), VIRTUAL_SCREEN_HEIGHT - PlacedY(bottom), PlacedX(right) - PlacedX(left),
            PlacedY(bottom) - PlacedY(top));
}

// The views cover their rectangles completely, so the textured path paints the desk only around them.
void DrawDesk() {
  const GLuint desk = ImageTexture(IMG_DESK2);
  if (gViewCellsPath == VIEW_CELLS_PER_CELL) {
    DrawImageQuad(desk, 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
    return;
  }
  const int32_t pillars[] = {0,
                             MATCH_HALF_LEFT[0],
                             MATCH_HALF_LEFT[0] + MATCH_VIEW_WIDTH,
                             MATCH_HALF_LEFT[1],
                             MATCH_HALF_LEFT[1] + MATCH_VIEW_WIDTH,
                             VIRTUAL_SCREEN_WIDTH};
  glEnable(GL_SCISSOR_TEST);
  ScissorTo(0, 0, VIRTUAL_SCREEN_WIDTH, MATCH_VIEW_TOP);
  DrawImageQuad(desk, 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  ScissorTo(0, VIEW_BOTTOM, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  DrawImageQuad(desk, 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  for (int32_t pillar = 0; pillar + 1 < static_cast<int32_t>(std::size(pillars)); pillar += 2) {
    ScissorTo(pillars[pillar], MATCH_VIEW_TOP, pillars[pillar + 1], VIEW_BOTTOM);
    DrawImageQuad(desk, 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  }
  glDisable(GL_SCISSOR_TEST);
}

void TranslateTo(int32_t x, int32_t y) {
  glLoadIdentity();
  if (gPlacement.scale != 1) {
    glTranslatef(gPlacement.x, gPlacement.y, 0);
    glScalef(gPlacement.scale, gPlacement.scale, 1);
  }
  glTranslatef(static_cast<GLfloat>(x), static_cast<GLfloat>(y), 0);
}

// The tank of the view stays in the middle of it; the other tank and the shots are placed relative to it.
void DrawViewContents(int32_t player, int32_t left) {
  const Tank& own = gMatch.tanks[player];
  const Tank& other = gMatch.tanks[1 - player];
  const int32_t cellSize = gMatch.cellSize;
  const int32_t centreX = left + MATCH_VIEW_WIDTH / 2;
  const int32_t centreY = MATCH_VIEW_TOP + MATCH_VIEW_HEIGHT / 2;
  DrawViewTerrain(player, own.x - gMatch.viewCols / 2, own.y - gMatch.viewRows / 2);
  glEnable(GL_TEXTURE_2D);
  TranslateTo(centreX + (other.x - own.x) * cellSize, centreY + (other.y - own.y) * cellSize);
  DrawTank(other);
  TranslateTo(centreX, centreY);
  DrawTank(own);
  // Walking the queue by popping and re-pushing every record keeps its content and order for the next frame.
  ProjectileQueue& shots = gMatch.projectiles.inView[player];
  for (int32_t count = shots.Count(); count > 0; --count) {
    const Projectile shot = shots.Pop();
    shots.Push(shot);
    TranslateTo(centreX - (own.x - shot.x) * cellSize, centreY - (own.y - shot.y) * cellSize);
    DrawProjectile();
  }
  glDisable(GL_TEXTURE_2D);
}

void DrawView(int32_t player, int32_t left) {
  ScissorTo(left, MATCH_VIEW_TOP, left + MATCH_VIEW_WIDTH, VIEW_BOTTOM);
  glEnable(GL_SCISSOR_TEST);
  TranslateTo(left, MATCH_VIEW_TOP);
  // A paused picture draws nothing at random and runs no timer.
  if (!gMatch.paused && RunViewNoise(player, EnergyPercent(gMatch.tanks[player]))) {
    DrawViewNoise(player);
  } else {
    DrawViewContents(player, left);
  }
  glDisable(GL_SCISSOR_TEST);
  glLoadIdentity();
}

void AddLabel(TextBatch& labels, int32_t left, int32_t y, int32_t width, const char* text, const Colour& colour) {
  labels.AddCentered(left, y, width, text, GLYPH_SET_SMALL, colour);
}

// One player's labels for the bars at `left`, moved down by dy.
void AddHalfLabels(TextBatch& labels, int32_t player, int32_t left, int32_t dy) {
  char text[32];
  std::snprintf(text, sizeof text, "Wins: %d", gMatch.wins[player]);
  AddLabel(labels, left, WINS_LABEL_Y + dy, MATCH_VIEW_WIDTH, text, HEADING_BLUE);
  if (gMatch.destructibleForts) {
    AddLabel(labels, left, HP_LABEL_Y + dy, SPLIT_BAR_WIDTH, "TANK HP", LABEL_COLOUR);
    AddLabel(labels, left + FORT_BAR_OFFSET, HP_LABEL_Y + dy, SPLIT_BAR_WIDTH, "FORT HP", LABEL_COLOUR);
  } else {
    AddLabel(labels, left, HP_LABEL_Y + dy, MATCH_VIEW_WIDTH, "TANK HP", LABEL_COLOUR);
  }
  AddLabel(labels, left, ENERGY_LABEL_Y + dy, MATCH_VIEW_WIDTH, "ENERGY", LABEL_COLOUR);
}

}  // namespace

// Every label of the frame in one batch, so the text costs one state set-up and one draw.
void DrawMatchLabels() {
  glEnable(GL_TEXTURE_2D);
  for (int32_t player = 0; player < 2; ++player) AddHalfLabels(gLabels, player, MATCH_HALF_LEFT[player], 0);
  gLabels.Draw();
}

float HpPercent(const Tank& tank) { return static_cast<float>(tank.hp * 100) * 0.001f; }
float EnergyPercent(const Tank& tank) { return static_cast<float>(tank.energy * 100) * 0.0001f; }
float FortHpPercent(const Fort& fort) { return static_cast<float>(fort.hp * 100) * 0.0001f; }

bool RunViewNoise(int32_t view, float energyPercent) {
  bool starts = false;
  if (energyPercent <= NOISE_MAX_PERCENT) {
    const int32_t draw = DrawRandom();
    starts = draw % std::max(NOISE_MIN_ODDS, static_cast<int32_t>(energyPercent)) == 0;
  }
  int32_t& timer = gMatch.noiseTimer[view];
  if (!starts && timer <= 0) return false;
  if (timer > 0) {
    timer -= static_cast<int32_t>(gFrameClock.frameDelta);
  } else {
    timer = NOISE_BURST_MS;
  }
  return true;
}

void RenderMatch() {
  if (gMatch.cells == nullptr) return;
  glLoadIdentity();
  DrawDesk();
  glDisable(GL_TEXTURE_2D);
  glLoadIdentity();
  for (int32_t player = 0; player < 2; ++player) {
    DrawStatusBars(player, MATCH_HALF_LEFT[player]);
    DrawView(player, MATCH_HALF_LEFT[player]);
  }
  DrawMatchLabels();
  DrawRoundBanner();
  if (gMatch.paused) DrawPauseVeil();
}

void RenderOwnView(int32_t player) {
  if (gMatch.cells == nullptr) return;
  // The view fills the picture's height; its bars and labels lie over its bottom, centred.
  constexpr float SCALE = static_cast<float>(VIRTUAL_SCREEN_HEIGHT) / MATCH_VIEW_HEIGHT;
  constexpr int32_t SHOWN_LEFT = (VIRTUAL_SCREEN_WIDTH - static_cast<int32_t>(SCALE * MATCH_VIEW_WIDTH)) / 2;
  constexpr int32_t BARS_LEFT = (VIRTUAL_SCREEN_WIDTH - MATCH_VIEW_WIDTH) / 2;
  constexpr int32_t BARS_DOWN = VIRTUAL_SCREEN_HEIGHT - 4 - HP_BAR_BOTTOM;
  const int32_t left = MATCH_HALF_LEFT[player];
  glLoadIdentity();
  DrawImageQuad(ImageTexture(IMG_DESK2), 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  glDisable(GL_TEXTURE_2D);
  gPlacement = {SCALE, SHOWN_LEFT - SCALE * static_cast<float>(left), -SCALE * MATCH_VIEW_TOP};
  DrawView(player, left);
  gPlacement = {};
  glTranslatef(static_cast<GLfloat>(BARS_LEFT - left), static_cast<GLfloat>(BARS_DOWN), 0);
  DrawStatusBars(player, left);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  AddHalfLabels(gLabels, player, BARS_LEFT, BARS_DOWN);
  gLabels.Draw();
  DrawRoundBanner();
  if (gMatch.paused) DrawPauseVeil();
}

void ForgetMatchLabels() { gLabels = TextBatch{}; }
