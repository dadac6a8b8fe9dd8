// Where a person points on each screen: a point inside each widget's hit box, in virtual-screen coordinates, named
// once for every test that clicks.
#pragma once

#include <cstdint>

namespace harness {

struct Point {
  int32_t x;
  int32_t y;
};

namespace main_menu {
constexpr Point NETWORK = {520, 215};
constexpr Point NEW_GAME = {520, 265};
constexpr Point SETTINGS = {520, 315};
constexpr Point CREDITS = {520, 365};
constexpr Point QUIT = {520, 415};
constexpr Point CREDITS_PANEL = {200, 200};
}  // namespace main_menu

namespace settings {
constexpr Point OK_BUTTON = {540, 420};      // also "Zrusit"
constexpr Point CHANGE_BUTTON = {540, 370};  // also "Uloz profil"
constexpr Point PROFILES_TAB = {500, 90};
constexpr Point SOUND_TAB = {500, 110};
constexpr Point GAME_TAB = {500, 130};
constexpr Point NEW_LABEL = {120, 336};
constexpr Point DELETE_LABEL = {280, 336};
constexpr Point YES_BUTTON = {130, 420};
constexpr Point NO_BUTTON = {330, 420};
constexpr Point NAME_FIELD = {265, 134};
constexpr Point PICKER_LEFT_ARROW = {80, 250};
constexpr Point PICKER_RIGHT_ARROW = {140, 250};
constexpr Point LIST_DOWN_ARROW = {320, 215};
constexpr Point LIST_UP_ARROW = {320, 175};
constexpr Point SOUND_SWITCH = {245, 100};
constexpr Point MUSIC_SWITCH = {245, 125};
constexpr Point EFFECTS_VOLUME_OPTION = {265, 150};
constexpr Point MUSIC_VOLUME_OPTION = {265, 175};
constexpr Point DETAIL_OPTION = {265, 100};
constexpr Point WINS_OPTION = {265, 125};
constexpr Point FORTS_OPTION = {265, 150};
constexpr Point LANGUAGE_OPTION = {265, 175};
constexpr Point NETWORK_VIEW_OPTION = {265, 200};
// Key field 1 (up) to 5 (fire).
constexpr Point KeyField(int32_t field) { return {265, 166 + 32 * (field - 1)}; }
// Row r of the profile list while it is not scrolled.
constexpr Point ListRow(int32_t row) { return {150, 109 + 16 * row}; }
}  // namespace settings

namespace versus {
constexpr Point RED_LEFT_ARROW = {80, 160};
constexpr Point RED_RIGHT_ARROW = {240, 160};
constexpr Point BLUE_LEFT_ARROW = {400, 160};
constexpr Point BLUE_RIGHT_ARROW = {560, 160};
constexpr Point PLAY = {520, 365};
constexpr Point CANCEL = {520, 415};
constexpr Point PROFILES_BUTTON = {130, 420};  // "Profil Set"
}  // namespace versus

namespace net_menu {
constexpr Point HOST = {520, 265};
constexpr Point JOIN = {520, 315};
constexpr Point CANCEL = {520, 415};
constexpr Point ADDRESS_FIELD = {210, 130};
constexpr Point PORT_FIELD = {560, 220};
// Row r of the hosts found on the local network.
constexpr Point HostRow(int32_t row) { return {210, 200 + 25 * row}; }
}  // namespace net_menu

namespace net_lobby {
constexpr Point PLAY = {520, 365};
constexpr Point CANCEL = {520, 415};
}  // namespace net_lobby

namespace results {
constexpr Point OK_BUTTON = {520, 420};
constexpr Point REMATCH_BUTTON = {300, 420};
constexpr Point RANKING_UP_ARROW = {580, 295};
constexpr Point RANKING_DOWN_ARROW = {580, 335};
}  // namespace results

}  // namespace harness
