// A headless settings screen entered from the main menu, with built-in profiles only and start-up option values.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "harness/harness.h"

namespace screens {

// The harness's driver and the settings screen's click targets, unqualified in the screen tests.
using namespace harness;
using namespace harness::settings;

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
