// A headless settings screen entered from the main menu, with built-in profiles only and start-up option values.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "harness/harness.h"
#include "screen_driver.h"

namespace screens {

struct Point {
  int32_t x;
  int32_t y;
};

// Places a person clicks, inside each widget's hit box.
constexpr Point OK_BUTTON = {540, 420};       // also "Zrusit"
constexpr Point CHANGE_BUTTON = {540, 370};   // also "Uloz profil"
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
constexpr Point DETAIL_OPTION = {265, 100};
constexpr Point WINS_OPTION = {265, 125};
constexpr Point FORTS_OPTION = {265, 150};

// Key field 1 (up) to 5 (fire).
constexpr Point KeyField(int32_t field) { return {265, 166 + 32 * (field - 1)}; }
// Row r of the profile list while it is not scrolled.
constexpr Point ListRow(int32_t row) { return {150, 109 + 16 * row}; }

inline void Click(Point at) { Click(at.x, at.y); }
inline void MoveMouse(Point at) { MoveMouse(at.x, at.y); }

// The profile editor's states, read from the widgets' flags as a person sees them.
enum class EditorState { Browse, Create, Change, Confirm, Other };
EditorState CurrentEditorState();
std::ostream& operator<<(std::ostream& out, EditorState state);

class SettingsScreenTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Main menu, then "Nastavenie", with every slide ended.
  static void EnterSettings();
  static void OpenTab(Point tab);
  // The form for a new profile, in place, with the pointer over it.
  static void OpenNewProfileForm();
  // Nickname typed and committed with Enter.
  static void TypeNickname(const std::string& nickname);
  static void BindKey(int32_t field, int virtualKey);

 private:
  std::optional<harness::Sandbox> sandbox_;
};

}  // namespace screens
