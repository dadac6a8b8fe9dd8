// Both screens draw what the session knows; their buttons are the player's only say.
#include "net/net_screens.h"

#include <cstdio>
#include <string>

#include "app/frame_clock.h"
#include "app/overlays.h"
#include "audio/sound_player.h"
#include "data/image_id.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/virtual_screen.h"
#include "net/net_session.h"
#include "net/net_texts.h"
#include "ui/backdrop.h"

NetWaitScene gNetWaitScene;
NetLobbyScene gNetLobbyScene;

namespace {
constexpr int32_t SIDE_X[2] = {60, 380};
constexpr Colour SEAT_COLOURS[2] = {{250, 0, 0}, {0, 0, 250}};

const char* DetailName(int32_t cellSize) {
  switch (cellSize) {
    case 1: return "Vysoke";
    case 2: return "Slusne";
    case 10: return "Nizke";
    default: return "Stredne";
  }
}

void PrintLine(int32_t y, const std::string& text) {
  PrintCentered(0, y, VIRTUAL_SCREEN_WIDTH, text.c_str(), GLYPH_SET_SMALL);
}

void InitButton(MenuButton& button, int32_t y, const char* caption) {
  InitWidget(button, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(button, 440, y, caption);
}
}  // namespace

NetWaitScene::NetWaitScene() { InitButton(cancelButton, 400, "Cancel"); }

bool NetWaitScene::Enter() {
  ShowWidget(cancelButton, true, true, true);
  return true;
}

void NetWaitScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  if (UpdateMenuButton(cancelButton)) LeaveNetSession();
}

void NetWaitScene::Render() {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  DrawMenuButton(cancelButton);
  const NetSession& session = gNetSession;
  char line[320];
  SetColour(POINTER_GREEN);
  if (session.isHost) {
    PrintLine(150, TEXT_WAITING);
    std::snprintf(line, sizeof line, TEXT_PORT, static_cast<unsigned>(gNetLink.Port()));
    PrintLine(190, line);
    if (!session.notice.empty()) PrintLine(260, session.notice);
  } else {
    std::snprintf(line, sizeof line, TEXT_CONNECTING, session.address.c_str());
    PrintLine(150, line);
  }
  DrawCursor();
}

bool NetWaitScene::Leave() { return true; }

NetLobbyScene::NetLobbyScene() {
  InitProfilePicker(picker, SIDE_X[0], 90);
  InitButton(playButton, 350, "Play !!");
  InitButton(cancelButton, 400, "Cancel");
}

bool NetLobbyScene::Enter() {
  PlaceWidget(picker, SIDE_X[LocalNetSeat()], 90);
  ShowPicker(picker, true, true);
  picker.current = 0;
  ShowWidget(playButton, true, true, true);
  ShowWidget(cancelButton, true, true, true);
  return true;
}

void NetLobbyScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  if (UpdateMenuButton(playButton)) {
    MarkNetReady(picker.current);
    if (!NetSessionActive()) return;
  }
  playButton.enabled = !gNetSession.localReady;
  picker.enabled = !gNetSession.localReady;
  if (UpdateMenuButton(cancelButton)) {
    LeaveNetSession();
    return;
  }
  UpdateProfilePicker(picker);
}

void NetLobbyScene::Render() {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  DrawMenuButton(playButton);
  DrawMenuButton(cancelButton);
  DrawProfilePicker(picker);
  const NetSession& session = gNetSession;
  const int32_t remote = 1 - LocalNetSeat();
  SetColour(SEAT_COLOURS[0]);
  PrintText(110, 70, "Red Player", GLYPH_SET_SMALL);
  SetColour(SEAT_COLOURS[1]);
  PrintText(425, 70, "Blue Player", GLYPH_SET_SMALL);
  SetColour(SEAT_COLOURS[remote]);
  const int32_t x = SIDE_X[remote];
  if (session.remoteReady) {
    PrintText(x, 130, session.remoteProfile.nickname.c_str(), GLYPH_SET_SMALL);
    PrintText(x, 160, TEXT_PEER_READY, GLYPH_SET_SMALL);
  } else {
    PrintText(x, 130, TEXT_PEER_CHOOSING, GLYPH_SET_SMALL);
  }
  SetColour(POINTER_GREEN);
  if (session.localReady) PrintText(SIDE_X[1 - remote], 240, TEXT_WAITING_FOR_PEER, GLYPH_SET_SMALL);
  char line[160];
  std::snprintf(line, sizeof line, TEXT_SETTINGS, DetailName(session.settings.cellSize), session.settings.winsNeeded,
                session.settings.destructibleForts ? "Ano" : "Nie");
  PrintLine(300, line);
  PrintCentered(0, 40, VIRTUAL_SCREEN_WIDTH, "VERSUS", GLYPH_SET_LARGE);
  DrawCursor();
}

bool NetLobbyScene::Leave() { return true; }
