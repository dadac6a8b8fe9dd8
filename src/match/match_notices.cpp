// The round banner and the pause veil, drawn blended over the finished match picture.
#include "match/match_notices.h"

#include <cstdint>

#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/virtual_screen.h"
#include "match/match.h"
#include "match/match_view.h"
#include "text/language.h"

namespace {
constexpr uint8_t BANNER_SHADE_ALPHA = 160;
// In the upper third of the views, clear of the tanks, which always sit in the middle.
constexpr int32_t BANNER_TOP = MATCH_VIEW_TOP + 40;
constexpr int32_t BANNER_BOTTOM = BANNER_TOP + 32;
constexpr int32_t BANNER_BASELINE = BANNER_BOTTOM - 10;
// The teams' colours, lightened to read on the dark strip.
constexpr Colour TEAM_TEXT_COLOURS[2] = {{255, 110, 90}, {120, 160, 255}};

constexpr uint8_t VEIL_ALPHA = 140;
constexpr int32_t PAUSE_BASELINE = VIRTUAL_SCREEN_HEIGHT / 2 + 8;
constexpr Colour PAUSE_COLOUR = {255, 255, 255};

// Untextured, blended; texturing is back on afterwards for the text.
void Shade(int32_t top, int32_t bottom, uint8_t alpha) {
  glLoadIdentity();
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glColor4ub(0, 0, 0, alpha);
  glRecti(0, top, VIRTUAL_SCREEN_WIDTH, bottom);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
}
}  // namespace

void DrawRoundBanner() {
  const bool redDown = gMatch.tanks[0].exploding;
  const bool blueDown = gMatch.tanks[1].exploding;
  if (redDown == blueDown) return;
  const int32_t winner = redDown ? 1 : 0;
  Shade(BANNER_TOP, BANNER_BOTTOM, BANNER_SHADE_ALPHA);
  SetColour(TEAM_TEXT_COLOURS[winner]);
  PrintCentered(0, BANNER_BASELINE, VIRTUAL_SCREEN_WIDTH, Tr(winner == 0 ? Text::MatchRedWinsRound : Text::MatchBlueWinsRound),
                GLYPH_SET_LARGE);
}

void DrawPauseVeil() {
  Shade(0, VIRTUAL_SCREEN_HEIGHT, VEIL_ALPHA);
  SetColour(PAUSE_COLOUR);
  PrintCentered(0, PAUSE_BASELINE, VIRTUAL_SCREEN_WIDTH, Tr(Text::MatchPaused), GLYPH_SET_LARGE);
}
