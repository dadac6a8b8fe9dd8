// The network menu's fields, the host list that a search refreshes every second, and its two ways on.
#include "net/net_menu_scene.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/frame_clock.h"
#include "app/overlays.h"
#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "data/image_id.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/virtual_screen.h"
#include "net/enet_link.h"
#include "net/net_session.h"
#include "text/language.h"
#include "ui/backdrop.h"

// Runs the menu that leads into network play, as host or as joiner. Enter readies the widgets,
// opens the search and sends a first request; Update repeats it, takes in the answers and mirrors
// them into the rows. A clicked row writes into the address field, so joining reads that one field
// whether the player typed or clicked. Update therefore handles fields and rows before it reads
// their text, and sets the enabled flags before it handles the buttons. Leave closes the search,
// which also empties its list.
NetMenuScene gNetMenuScene;

namespace {
// Also sets how long a silent host stays listed, since each request lists just those that answered
// the one before: a host that answered at 1 s and then stopped is still shown after the request at
// 2 s and gone with the one at 3 s.
constexpr uint32_t ASK_EVERY_MS = 1000;
constexpr int32_t LEFT = 60;
constexpr int32_t FIELD_WIDTH = 300;
constexpr int32_t FIELD_HEIGHT = 20;
constexpr int32_t ADDRESS_TOP = 120;
constexpr int32_t ROWS_TOP = 190;
constexpr int32_t ROW_HEIGHT = 25;
constexpr int32_t PORT_LEFT = 520;
constexpr int32_t PORT_TOP = 210;
constexpr int32_t PORT_WIDTH = 80;

void InitButton(MenuButton& button, int32_t y) {
  InitWidget(button, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
  PlaceWidget(button, BUTTON_COLUMN_X, y);
}

void InitField(Widget& field, int32_t x, int32_t y, int32_t width) {
  InitWidget(field, 0, 0);
  PlaceWidget(field, x, y);
  ResizeWidget(field, width, FIELD_HEIGHT);
}

// A field holding text of our choice, as if typed and finished.
void FillField(TextField& field, const std::string& text) {
  SetCaption(field, text.c_str());
  // Measured on the stored caption, not on text, so FieldText later reads back what the field
  // really holds.
  field.length = static_cast<int32_t>(std::strlen(field.caption));
  field.editing = 0;
  field.committed = 1;
}

// The whole text must be the number: from_chars skips no leading space and takes no sign, and the
// check on end refuses a tail such as in "27960x". "70000" parses but fails the range, so the cast
// below cannot lose bits. On false, port keeps the caller's value.
bool ParsePort(const std::string& text, uint16_t& port) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty() || value == 0 || value > 65535) {
    return false;
  }
  port = static_cast<uint16_t>(value);
  return true;
}

std::string RowText(const DiscoveredHost& host) {
  std::string text = host.address + ":" + std::to_string(host.gamePort);
  // A version in a row marks a host that runs a different one from ours.
  if (host.gameVersion != DURNAVEL_VERSION) text += " (" + host.gameVersion + ")";
  return text;
}

void UpdateHostRows(NetMenuScene& scene) {
  const std::vector<DiscoveredHost>& hosts = scene.search.Hosts();
  for (size_t row = 0; row < MAX_DISCOVERED_HOSTS; ++row) {
    ClickLabel& label = scene.hostRows[row];
    const bool shown = row < hosts.size();
    if (shown != (label.visible != 0)) ShowWidget(label, shown, shown, false);
    if (!shown) continue;
    SetCaption(label, RowText(hosts[row]).c_str());
    if (UpdateClickLabel(label)) FillField(scene.addressField, hosts[row].address + ":" + std::to_string(hosts[row].gamePort));
  }
}
}  // namespace

std::string FieldText(const TextField& field) {
  // The max matters: a negative length cast to size_t would become a huge bound, where 0 gives an
  // empty string.
  return std::string(field.caption, strnlen(field.caption, static_cast<size_t>(std::max(field.length, 0))));
}

NetMenuScene::NetMenuScene() {
  InitButton(hostButton, 250);
  InitButton(joinButton, 300);
  InitButton(cancelButton, LOWER_BUTTON_Y);
  InitField(addressField, LEFT, ADDRESS_TOP, FIELD_WIDTH);
  InitField(portField, PORT_LEFT, PORT_TOP, PORT_WIDTH);
  for (size_t row = 0; row < MAX_DISCOVERED_HOSTS; ++row) {
    InitField(hostRows[row], LEFT, ROWS_TOP + static_cast<int32_t>(row) * ROW_HEIGHT, FIELD_WIDTH);
  }
}

bool NetMenuScene::Enter() {
  SetCaption(hostButton, Tr(Text::NetMenuHost));
  SetCaption(joinButton, Tr(Text::NetMenuJoin));
  SetCaption(cancelButton, Tr(Text::VersusCancel));
  ShowWidget(hostButton, true, true, true);
  ShowWidget(joinButton, true, false, true);
  ShowWidget(cancelButton, true, true, true);
  ShowTextField(addressField, true, true);
  // A prompt, not an address: FillField is not used here, and while length is 0 FieldText gives an
  // empty string and joining stays disabled.
  SetCaption(addressField, Tr(Text::EditorClickHere));
  ShowTextField(portField, true, true);
  FillField(portField, std::to_string(NET_DEFAULT_PORT));
  for (ClickLabel& row : hostRows) ShowWidget(row, false, false, false);
  search.Open();
  search.Ask();
  lastAskTick = gFrameClock.frameStart;
  return true;
}

void NetMenuScene::Update() {
  UpdateMusic(MUSIC_TITLE, gFrameClock.frameDelta);
  if (gFrameClock.frameStart - lastAskTick >= ASK_EVERY_MS) {
    search.Ask();
    lastAskTick = gFrameClock.frameStart;
  }
  search.Poll();
  UpdateTextField(addressField);
  UpdateTextField(portField);
  UpdateHostRows(*this);
  const std::string address = FieldText(addressField);
  uint16_t port = 0;
  joinButton.enabled = !address.empty();
  // Must come before the buttons are handled: port is still 0 when the text does not parse, and
  // StartHosting takes it unchecked.
  hostButton.enabled = ParsePort(FieldText(portField), port);
  if (UpdateMenuButton(hostButton)) {
    StartHosting(port);
  } else if (UpdateMenuButton(joinButton)) {
    StartJoining(address);
  } else if (UpdateMenuButton(cancelButton)) {
    SwitchScene(SCENE_MAIN_MENU);
  }
}

void NetMenuScene::Render() {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  DrawMenuButton(hostButton);
  DrawMenuButton(joinButton);
  DrawMenuButton(cancelButton);
  SetColour(HEADING_BLUE);
  PrintCentered(0, 40, VIRTUAL_SCREEN_WIDTH, Tr(Text::MenuNetwork), GLYPH_SET_LARGE);
  PrintText(LEFT, ADDRESS_TOP - 8, Tr(Text::NetMenuAddress), GLYPH_SET_SMALL);
  PrintText(LEFT, ROWS_TOP - 8, Tr(Text::NetMenuFound), GLYPH_SET_SMALL);
  PrintText(BUTTON_COLUMN_X, PORT_TOP + FIELD_HEIGHT - 4, Tr(Text::NetMenuPort), GLYPH_SET_SMALL);
  DrawClickLabel(addressField);
  DrawClickLabel(portField);
  if (search.Hosts().empty()) {
    SetColour(CAPTION_GREY);
    PrintText(LEFT, ROWS_TOP + FIELD_HEIGHT, Tr(Text::NetMenuNoneFound), GLYPH_SET_SMALL);
  }
  for (const ClickLabel& row : hostRows) DrawClickLabel(row);
  DrawCursor();
}

bool NetMenuScene::Leave() {
  search.Close();
  return true;
}
