// Results screen: the loading frame, the map snapshot, the ranking, the two views and the way back to the main menu.
#include "ui/results_scene.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "app/overlays.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/picture_upload.h"
#include "gfx/shape_lists.h"
#include "gfx/virtual_screen.h"
#include "match/match.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "text/language.h"
#include "ui/backdrop.h"

ResultsScene gResultsScene;

namespace {

bool gFailSnapshotAllocation = false;

constexpr int32_t SNAPSHOT_BYTES_PER_PIXEL = 4;
constexpr int32_t TEXT_BASELINE_OFFSET = 20;  // a row's text sits on its bottom edge

constexpr int32_t LIST_LEFT = 25;
constexpr int32_t LIST_TOP = 250;
constexpr int32_t LIST_RIGHT = 615;
constexpr int32_t LIST_BOTTOM = 390;
constexpr Colour RANKING_FRAME_RED = {200, 10, 10};
constexpr int32_t CLIP_RIGHT = 550;
constexpr int32_t ROW_PICTURE_LEFT = 30;
constexpr int32_t ROW_NAME_X = 55;
constexpr int32_t ROW_PLAYED_X = 350;
constexpr int32_t ROW_WON_X = 480;

constexpr ScrollArrows ARROWS = {UPDOWN_ARROWS_LEFT, UPDOWN_ARROWS_TOP};

constexpr Colour NAME_COLOUR = POINTER_GREEN;

constexpr int32_t WINNER_PICTURE_LEFT = 280;
constexpr int32_t WINNER_PICTURE_TOP = 120;
constexpr int32_t WINNER_PICTURE_SIZE = 80;
constexpr int32_t WINNER_HEADING_Y = 115;
constexpr int32_t WINNER_NAME_Y = 225;
constexpr int32_t COLUMN_HEADING_Y = 250;
constexpr int32_t PLAYED_HEADING_X = 300;
constexpr int32_t WON_HEADING_X = 430;
constexpr int32_t TITLE_LEFT = 110;
constexpr int32_t TITLE_TOP = 30;
constexpr int32_t TITLE_RIGHT = 530;
constexpr int32_t TITLE_BOTTOM = 130;
// Beside "OK", below the ranking: the column above "OK" holds the ranking's last rows.
constexpr int32_t REMATCH_BUTTON_X = BUTTON_COLUMN_X - MENU_BUTTON_WIDTH - 20;

bool AllocateSnapshot(TgaImage& snapshot) {
  if (gFailSnapshotAllocation) {
    ReleasePixels(snapshot);  // as a real failure leaves it: no buffer
    return false;
  }
  return AllocImage(snapshot, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT, SNAPSHOT_BYTES_PER_PIXEL);
}

// One dot per screen unit, each the colour of the nearest cell; the scale never reaches past the last cell. The dots
// go in as one texture on one quad, at one texel per unit without filtering: drawn one by one they stalled the
// screen's first frame and left the GL driver holding memory long after.
void DrawMapDots() {
  if (gMatch.cells == nullptr) return;
  constexpr int32_t TEXTURE_WIDTH = 1024;  // powers of two that hold the map
  constexpr int32_t TEXTURE_HEIGHT = 512;
  constexpr int32_t BYTES_PER_DOT = 3;
  const float columnScale = static_cast<float>(gMatch.mapCols * (1.0 / SNAPSHOT_MAP_WIDTH));
  const float rowScale = static_cast<float>(gMatch.mapRows * (1.0 / SNAPSHOT_MAP_HEIGHT));
  std::vector<uint8_t> dots(static_cast<size_t>(SNAPSHOT_MAP_WIDTH) * SNAPSHOT_MAP_HEIGHT * BYTES_PER_DOT);
  for (int32_t i = 0; i < SNAPSHOT_MAP_WIDTH; ++i) {
    const Cell* column = gMatch.cells[static_cast<int32_t>(static_cast<float>(i) * columnScale)];
    for (int32_t j = 0; j < SNAPSHOT_MAP_HEIGHT; ++j) {
      const Cell& cell = column[static_cast<int32_t>(static_cast<float>(j) * rowScale)];
      uint8_t* dot = &dots[(static_cast<size_t>(j) * SNAPSHOT_MAP_WIDTH + i) * BYTES_PER_DOT];
      dot[0] = cell.red;
      dot[1] = cell.green;
      dot[2] = cell.blue;
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, TEXTURE_WIDTH, TEXTURE_HEIGHT, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SNAPSHOT_MAP_WIDTH, SNAPSHOT_MAP_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE,
                  dots.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  const float right = static_cast<float>(SNAPSHOT_MAP_WIDTH) / TEXTURE_WIDTH;
  const float bottom = static_cast<float>(SNAPSHOT_MAP_HEIGHT) / TEXTURE_HEIGHT;
  const int32_t mapRight = SNAPSHOT_MAP_LEFT + SNAPSHOT_MAP_WIDTH;
  const int32_t mapBottom = SNAPSHOT_MAP_TOP + SNAPSHOT_MAP_HEIGHT;
  SetColour(WHITE);  // the dots show unmodulated
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2i(SNAPSHOT_MAP_LEFT, SNAPSHOT_MAP_TOP);
  glTexCoord2f(right, 0);
  glVertex2i(mapRight, SNAPSHOT_MAP_TOP);
  glTexCoord2f(right, bottom);
  glVertex2i(mapRight, mapBottom);
  glTexCoord2f(0, bottom);
  glVertex2i(SNAPSHOT_MAP_LEFT, mapBottom);
  glEnd();
  glDeleteTextures(1, &texture);
}

void ReportSnapshotFailure() {
  GameMessageBox(nullptr, Tr(Text::BoxNoMemoryForMap), Tr(Text::BoxErrorCaption), MB_ICONERROR);
  // The main loop's clean-up then releases the GL resources and saves the profiles.
  RequestQuit();
}

int32_t MaxScroll() { return RANKING_ROW_HEIGHT * (gProfileStore.count - RANKING_ROWS_IN_VIEW); }

void DrawProfilePicture(const Profile& profile, int32_t left, int32_t top, int32_t size) {
  const int32_t image = AvatarImageId(profile.avatar);
  if (image >= 0) DrawImageQuad(ImageTexture(image), left, top, left + size, top + size);
}

void DrawWinner(const Profile& winner) {
  DrawProfilePicture(winner, WINNER_PICTURE_LEFT, WINNER_PICTURE_TOP, WINNER_PICTURE_SIZE);
  SetColour(HEADING_BLUE);
  PrintCentered(0, WINNER_HEADING_Y, VIRTUAL_SCREEN_WIDTH, Tr(Text::ResultsWinner), GLYPH_SET_SMALL);
  SetColour(NAME_COLOUR);
  PrintCentered(0, WINNER_NAME_Y, VIRTUAL_SCREEN_WIDTH, winner.nickname, GLYPH_SET_SMALL);
  SetColour(HEADING_BLUE);
  PrintText(PLAYED_HEADING_X, COLUMN_HEADING_Y, Tr(Text::ResultsPlayed), GLYPH_SET_SMALL);
  PrintText(WON_HEADING_X, COLUMN_HEADING_Y, Tr(Text::ResultsWon), GLYPH_SET_SMALL);
}

void PrintNumber(int32_t x, int32_t y, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  PrintText(x, y, text, GLYPH_SET_SMALL);
}

void DrawRankingRows(const ResultsScene& scene) {
  SetColour(RANKING_FRAME_RED);
  glDisable(GL_TEXTURE_2D);
  DrawOutlineRect(LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM);
  glEnable(GL_TEXTURE_2D);
  glScissor(LIST_LEFT, VIRTUAL_SCREEN_HEIGHT - LIST_BOTTOM, CLIP_RIGHT - LIST_LEFT, LIST_BOTTOM - LIST_TOP);
  glEnable(GL_SCISSOR_TEST);
  for (int32_t rank = 0; rank < gProfileStore.count; ++rank) {
    const Profile& profile = scene.ranking[rank];
    const int32_t top = LIST_TOP + RANKING_ROW_HEIGHT * rank - scene.scroll;
    const int32_t baseline = top + TEXT_BASELINE_OFFSET;
    DrawProfilePicture(profile, ROW_PICTURE_LEFT, top, RANKING_ROW_HEIGHT);
    SetColour(NAME_COLOUR);
    PrintText(ROW_NAME_X, baseline, profile.nickname, GLYPH_SET_SMALL);
    PrintNumber(ROW_PLAYED_X, baseline, profile.gamesPlayed);
    PrintNumber(ROW_WON_X, baseline, profile.gamesWon);
  }
  glDisable(GL_SCISSOR_TEST);
}

void RenderMapView(const ResultsScene& scene) {
  // Without this visit's snapshot the texture holds nothing worth showing.
  if (scene.snapshotReady) {
    glLoadIdentity();
    DrawImageQuad(ImageTexture(IMG_SNAPSHOT), 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  } else {
    DrawBackdrop(IMG_BACKGROUND_PLAY);
  }
  DrawMenuButton(scene.okButton);
  DrawMenuButton(scene.rematchButton);
}

// The players' slots hold the statistics of the match just played; the settings are still the ones it was played with.
void StartRematch() {
  ChoosePlayer(BLUE_PLAYER, gProfileStore.playerSlot[BLUE_PLAYER]);
  ChoosePlayer(RED_PLAYER, gProfileStore.playerSlot[RED_PLAYER]);
  SwitchScene(SCENE_MATCH);
}

void RenderRankingView(const ResultsScene& scene) {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  DrawImageQuad(ImageTexture(IMG_TITLE), TITLE_LEFT, TITLE_TOP, TITLE_RIGHT, TITLE_BOTTOM);
  DrawMenuButton(scene.okButton);
  DrawMenuButton(scene.rematchButton);
  if (gProfileStore.count > RANKING_ROWS_IN_VIEW) DrawScrollArrows(ARROWS);
  glLoadIdentity();  // the button's face and the arrows leave their translation behind
  DrawWinner(gMatch.result.winner);
  DrawRankingRows(scene);
}

}  // namespace

ResultsScene::ResultsScene() {
  InitWidget(okButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  for (Profile& profile : ranking) ResetProfile(profile);
  PlaceWidget(okButton, BUTTON_COLUMN_X, LOWER_BUTTON_Y, Tr(Text::ResultsOk));
  InitWidget(rematchButton, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(rematchButton, REMATCH_BUTTON_X, LOWER_BUTTON_Y, Tr(Text::ResultsRematch));
}

bool ResultsScene::Enter() {
  SetCaption(okButton, Tr(Text::ResultsOk));
  SetCaption(rematchButton, Tr(Text::ResultsRematch));
  DrawLoadingFrame();
  snapshotReady = BuildSnapshot();
  if (!snapshotReady) {
    ReportSnapshotFailure();
    return false;
  }
  ShowWidget(okButton, true, true, true);
  // A network match's two players are on two machines; a rematch here would start a local match with the other's
  // profile.
  ShowWidget(rematchButton, gSceneManager.previous == SCENE_MATCH, true, true);
  StopMusic(MUSIC_BACKGROUND);
  RankProfiles();
  scroll = 0;
  showSnapshot = 1;
  return true;
}

bool ResultsScene::BuildSnapshot() {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  DrawMapDots();
  TgaImage& snapshot = gImageBank.images[IMG_SNAPSHOT];
  if (!AllocateSnapshot(snapshot)) return false;
  // Bottom row first, the order DrawImageQuad's texture coordinates expect.
  glReadPixels(0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.pixels);
  glBindTexture(GL_TEXTURE_2D, snapshot.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  UploadLevel(SNAPSHOT_BYTES_PER_PIXEL, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT, GL_RGBA, snapshot.pixels);
  return true;
}

void ResultsScene::RankProfiles() {
  Profile work[PROFILE_CAPACITY] = {};
  for (Profile& profile : work) ResetProfile(profile);
  const int32_t count = gProfileStore.count;
  for (int32_t slot = 0; slot < count; ++slot) work[slot] = gProfileStore.profiles[slot];
  for (int32_t i = 0; i < count; ++i) {
    ranking[i] = work[i];
    for (int32_t j = i; j < count; ++j) {
      if (work[j].gamesWon > ranking[i].gamesWon) std::swap(ranking[i], work[j]);
    }
  }
}

void ResultsScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  // Not latched here; the rest of this update still runs.
  if (KeyIsDown(VK_ESCAPE) && !KeyIsLatched(VK_ESCAPE)) SwitchScene(SCENE_MAIN_MENU);
  if (showSnapshot) {
    // The same button now stands for the ranking view, without a new slide.
    if (UpdateMenuButton(okButton)) showSnapshot = 0;
  } else {
    if (UpdateMenuButton(okButton)) SwitchScene(SCENE_MAIN_MENU);
    ScrollWithArrows(ARROWS, scroll, MaxScroll());
  }
  if (UpdateMenuButton(rematchButton)) StartRematch();
}

void ResultsScene::Render() {
  if (showSnapshot) {
    RenderMapView(*this);
  } else {
    RenderRankingView(*this);
  }
  DrawCursor();
}

// Only a rematch would need the map again, and it builds a new one.
bool ResultsScene::Leave() {
  ReleaseFinishedMatch();
  ReleasePixels(gImageBank.images[IMG_SNAPSHOT]);
  ReturnFreedMemory();
  return true;
}

namespace results_test {
void FailSnapshotAllocation(bool fail) { gFailSnapshotAllocation = fail; }
}  // namespace results_test
