// The settings screen fixture and the editor-state reading.
#include "settings_fixture.h"

#include "app/scene_manager.h"
#include "match/match.h"
#include "profiles/profile_store.h"
#include "ui/settings_scene.h"

namespace screens {

namespace {

// Exactly one of these three holds for a widget. A hidden one counts as Hidden whatever its
// enabled flag says.
bool Shown(const Widget& widget) { return widget.visible && widget.enabled; }
bool Greyed(const Widget& widget) { return widget.visible && !widget.enabled; }
bool Hidden(const Widget& widget) { return !widget.visible; }

}  // namespace

// Names a state only when each widget checked for it agrees. A half-switched screen, such as the
// browsing view with a delete answer still showing, matches none of them and comes out as Other.
EditorState CurrentEditorState() {
  const SettingsScene& s = gSettingsScene;
  const bool answersHidden = Hidden(s.deleteYesButton) && Hidden(s.deleteNoButton);
  if (Shown(s.profileList) && Hidden(s.keyPanel) && Shown(s.okButton) && Shown(s.changeButton) &&
      Hidden(s.cancelButton) && Hidden(s.saveProfileButton) && answersHidden && Shown(s.menuPanel) &&
      Shown(s.profilesTab) && !s.editingExisting) {
    return EditorState::Browse;
  }
  // Shared by Create and Change, which the change button and editingExisting tell apart. Create
  // leaves the save button unchecked, so it may be shown or hidden.
  const bool formOpen = Hidden(s.profileList) && Shown(s.keyPanel) && Hidden(s.okButton) && Shown(s.cancelButton) &&
                        answersHidden && Greyed(s.menuPanel) && Greyed(s.profilesTab);
  if (formOpen && Hidden(s.changeButton) && !s.editingExisting) return EditorState::Create;
  if (formOpen && Shown(s.changeButton) && Hidden(s.saveProfileButton) && s.editingExisting) return EditorState::Change;
  // While the question is open the list and buttons beneath stay visible but greyed, where the
  // form hides the list.
  if (Greyed(s.profileList) && Hidden(s.keyPanel) && Greyed(s.okButton) && Greyed(s.changeButton) &&
      Hidden(s.cancelButton) && Hidden(s.saveProfileButton) && Shown(s.deleteYesButton) && Shown(s.deleteNoButton) &&
      Greyed(s.menuPanel) && Greyed(s.profilesTab)) {
    return EditorState::Confirm;
  }
  return EditorState::Other;
}

std::ostream& operator<<(std::ostream& out, EditorState state) {
  // Indexed by the enum's value, so the names must keep the order of EditorState and grow with it.
  constexpr const char* NAMES[] = {"Browse", "Create", "Change", "Confirm", "Other"};
  return out << NAMES[static_cast<int>(state)];
}

void SettingsScreenTest::SetUp() {
  harness::ResetGlobals();
  sandbox_.emplace();
  // Comes after the sandbox is set up. If loading fails, the rest of SetUp and the test body are
  // skipped, but TearDown still runs.
  ASSERT_TRUE(LoadProfiles());
  gSettingsScene = SettingsScene{};
  gMatch.cellSize = 5;
  gMatch.winsNeeded = 3;
  gMatch.destructibleForts = true;
}

void SettingsScreenTest::TearDown() {
  harness::ResetGlobals();
  sandbox_.reset();
}

void SettingsScreenTest::EnterSettings() {
  SwitchScene(SCENE_MAIN_MENU);
  SwitchScene(SCENE_SETTINGS);
  SettleSlides();
}

// A click runs just two frames, too few for a slide to end, and later clicks aim at resting
// positions.
void SettingsScreenTest::OpenTab(Point tab) {
  Click(tab);
  SettleSlides();
}

void SettingsScreenTest::OpenNewProfileForm() {
  Click(NEW_LABEL);
  // The key fields slide in only while the pointer is over the form.
  MoveMouse(NAME_FIELD);
  SettleSlides();
}

void SettingsScreenTest::TypeNickname(const std::string& nickname) {
  Click(NAME_FIELD);
  TypeText(nickname);
  PressKey(VK_RETURN);
}

// The field is clicked first so that the key press that follows goes to it.
void SettingsScreenTest::BindKey(int32_t field, int virtualKey) {
  Click(KeyField(field));
  PressKey(virtualKey);
}

}  // namespace screens
