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
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "net/net_session.h"
#include "text/language.h"
#include "platform/services.h"
#include "profiles/profile_store.h"
#include "ui/backdrop.h"

// Shows the two screens between the network menu and the match: the wait for a connection, then
// the lobby where both players pick a profile. Neither keeps a copy of the session's state; they
// read gNetSession each frame and act on it through MarkNetReady and LeaveNetSession. A waiting
// host also answers LAN searches, from the wait screen's Enter to its Leave, so the link's port
// must be bound before Enter reads it. The lobby puts the local picker on this seat's side and the
// peer's state on the other.
NetWaitScene gNetWaitScene;
NetLobbyScene gNetLobbyScene;

namespace {
constexpr int32_t SIDE_X[2] = {60, 380};
constexpr Colour SEAT_COLOURS[2] = {{250, 0, 0}, {0, 0, 250}};

// A smaller cell is a finer detail. Any size without a case of its own reads as medium, so the
// lobby's settings line never lacks a name.
const char* DetailName(int32_t cellSize) {
  switch (cellSize) {
    case 1: return Tr(Text::SettingsDetailHigh);
    case 2: return Tr(Text::SettingsDetailGood);
    case 10: return Tr(Text::SettingsDetailLow);
    default: return Tr(Text::SettingsDetailMedium);
  }
}

void PrintLine(int32_t y, const std::string& text) {
  PrintCentered(0, y, VIRTUAL_SCREEN_WIDTH, text.c_str(), GLYPH_SET_SMALL);
}

// The command line's profile, when it names one this machine has.
int32_t PlayAsSlot() {
  for (int32_t slot = 0; slot < gProfileStore.count; ++slot) {
    // The first profile with a matching nickname wins; the -1 below leaves the choice to the
    // picker and its button.
    if (gNetSession.playAs == gProfileStore.profiles[slot].nickname) return slot;
  }
  return -1;
}

constexpr size_t SHOWN_ADDRESSES = 3;
constexpr int32_t PEER_TOP = 90;  // level with the local picker
constexpr int32_t PEER_PICTURE_LEFT = 60;
constexpr int32_t PEER_PICTURE_SIZE = 80;
constexpr Colour PICTURE_TINT = {200, 200, 200};

// The peer's picture and name where the local picker would show them; the avatar number came checked off the wire.
void DrawPeerProfile(int32_t x, const ReadyPacket& peer) {
  const int32_t image = AvatarImageId(peer.avatar);
  glLoadIdentity();
  SetColour(PICTURE_TINT);
  // A negative id means there is no image to draw, so a caption fills the picture's place.
  // Blending is switched on for the quad alone and off again before the text.
  if (image >= 0) {
    glEnable(GL_BLEND);
    DrawImageQuad(ImageTexture(image), x + PEER_PICTURE_LEFT, PEER_TOP, x + PEER_PICTURE_LEFT + PEER_PICTURE_SIZE,
                  PEER_TOP + PEER_PICTURE_SIZE);
    glDisable(GL_BLEND);
  } else {
    PrintCentered(x + PEER_PICTURE_LEFT, PEER_TOP + 45, PEER_PICTURE_SIZE, Tr(Text::VersusNoPicture), GLYPH_SET_SMALL);
  }
  PrintCentered(x, PEER_TOP + 110, PROFILE_PICKER_WIDTH, peer.nickname.c_str(), GLYPH_SET_LARGE);
}

std::string AddressesLine(const std::vector<LocalAddress>& addresses) {
  if (addresses.empty()) return Tr(Text::NetNoAddresses);
  std::string joined;
  // The separator goes before each address but the first, so two give "a, b" with nothing
  // trailing.
  for (const LocalAddress& local : addresses) joined += (joined.empty() ? "" : ", ") + local.address;
  char line[320];
  // snprintf cuts a line too long for the buffer and still terminates it, so long translations or
  // addresses lose their end and nothing more.
  std::snprintf(line, sizeof line, Tr(Text::NetAddresses), joined.c_str());
  return line;
}

void InitButton(MenuButton& button, int32_t y) {
  InitWidget(button, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(button, 440, y);
}
}  // namespace

NetWaitScene::NetWaitScene() { InitButton(cancelButton, 400); }

bool NetWaitScene::Enter() {
  SetCaption(cancelButton, Tr(Text::VersusCancel));
  ShowWidget(cancelButton, true, true, true);
  // The scene object outlives a visit, so a joiner would otherwise keep the addresses of an
  // earlier hosted game.
  addresses.clear();
  if (gNetSession.isHost) {
    addresses = LocalNetworkAddresses(SHOWN_ADDRESSES);
    // Unique enough: two hosts on one machine open their ports at different ticks.
    responder.Open(gNetLink.Port(), GameTickCount() ^ gNetLink.Port());
  }
  return true;
}

void NetWaitScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  // Runs for a joiner too, whose responder was not opened; Poll then returns at once.
  responder.Poll();
  if (UpdateMenuButton(cancelButton)) LeaveNetSession();
}

void NetWaitScene::Render() {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  DrawMenuButton(cancelButton);
  const NetSession& session = gNetSession;
  char line[320];
  SetColour(POINTER_GREEN);
  if (session.isHost) {
    PrintLine(150, Tr(Text::NetWaiting));
    std::snprintf(line, sizeof line, Tr(Text::NetPort), static_cast<unsigned>(gNetLink.Port()));
    PrintLine(190, line);
    PrintLine(220, AddressesLine(addresses));
    if (!session.notice.empty()) PrintLine(260, session.notice);
  } else {
    std::snprintf(line, sizeof line, Tr(Text::NetConnecting), session.address.c_str());
    PrintLine(150, line);
  }
  DrawCursor();
}

bool NetWaitScene::Leave() {
  // Once the wait is over requests go unanswered, so this host drops off the lists of those still
  // searching.
  responder.Close();
  return true;
}

NetLobbyScene::NetLobbyScene() {
  InitProfilePicker(picker, SIDE_X[0], 90);
  InitButton(playButton, 350);
  InitButton(cancelButton, 400);
}

bool NetLobbyScene::Enter() {
  SetCaption(playButton, Tr(Text::VersusPlay));
  SetCaption(cancelButton, Tr(Text::VersusCancel));
  // The constructor could not know the seat, so the picker is moved on each entry: seat 0 has it
  // at x 60, seat 1 at x 380, and the peer is drawn at the other.
  PlaceWidget(picker, SIDE_X[LocalNetSeat()], 90);
  ShowPicker(picker, true, true);
  picker.current = 0;
  ShowWidget(playButton, true, true, true);
  ShowWidget(cancelButton, true, true, true);
  return true;
}

void NetLobbyScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  // A profile named on the command line readies this side without a click. The test of localReady
  // keeps it from being marked again each frame once the session has taken it.
  if (const int32_t slot = PlayAsSlot(); slot >= 0 && !gNetSession.localReady) {
    picker.current = slot;
    MarkNetReady(slot);
    return;
  }
  if (UpdateMenuButton(playButton)) {
    MarkNetReady(picker.current);
    // Marking ready can end the session, and then nothing below may go on working with it.
    if (!NetSessionActive()) return;
  }
  // Set after the play button was handled, so a click locks the picker before its update in this
  // same frame and the choice cannot drift from the one marked. Cancel stays usable while the peer
  // is still choosing.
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
  PrintText(110, 70, Tr(Text::VersusRedPlayer), GLYPH_SET_SMALL);
  SetColour(SEAT_COLOURS[1]);
  PrintText(425, 70, Tr(Text::VersusBluePlayer), GLYPH_SET_SMALL);
  const int32_t x = SIDE_X[remote];
  // The peer's profile is read only once remoteReady is set; until then its side shows that it is
  // choosing.
  if (session.remoteReady) {
    DrawPeerProfile(x, session.remoteProfile);
    SetColour(SEAT_COLOURS[remote]);
    PrintCentered(x, PEER_TOP + 140, PROFILE_PICKER_WIDTH, Tr(Text::NetPeerReady), GLYPH_SET_SMALL);
  } else {
    SetColour(SEAT_COLOURS[remote]);
    PrintCentered(x, 130, PROFILE_PICKER_WIDTH, Tr(Text::NetPeerChoosing), GLYPH_SET_SMALL);
  }
  SetColour(POINTER_GREEN);
  // Centred on its side: the English lines are wider than a picker and would run off the blue side's edge.
  if (session.localReady) {
    PrintCentered(SIDE_X[1 - remote], 240, PROFILE_PICKER_WIDTH, Tr(Text::NetWaitingForPeer), GLYPH_SET_SMALL);
  }
  char line[160];
  // These are the session's settings, which may differ from this machine's own, kept apart in
  // ownSettings.
  std::snprintf(line, sizeof line, Tr(Text::NetSettings), DetailName(session.settings.cellSize), session.settings.winsNeeded,
                session.settings.destructibleForts ? Tr(Text::SettingsFortsOn) : Tr(Text::SettingsFortsOff));
  PrintLine(300, line);
  PrintCentered(0, 40, VIRTUAL_SCREEN_WIDTH, Tr(Text::VersusTitle), GLYPH_SET_LARGE);
  DrawCursor();
}

bool NetLobbyScene::Leave() { return true; }
