// The profile editor driven through the window procedure: create, change, cancel, delete, the limits and the key rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/input_state.h"
#include "profiles/profile_store.h"
#include "settings_fixture.h"
#include "ui/settings_scene.h"

using namespace screens;

namespace {

// Drives the settings screen's profile editor through its states Browse, Create, Change and
// Confirm, and checks what reaches gProfileStore. A test adds profiles, opens the tab, works the
// form with clicks and keys, and reads the form, list and store. Two places on the screen change
// their meaning with the state: CHANGE_BUTTON also saves a form, and OK_BUTTON also cancels it.
// Buttons do not react while sliding, so SettleSlides comes before a step that needs a newly shown
// one. Table-driven cases call SetUp again because these objects are global.
constexpr int BOUND_KEYS[KEY_SLOT_COUNT] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_SPACE};

class ProfileEditorTest : public SettingsScreenTest {
 protected:
  // Profiles have to be added before this call, so that the list finds them when the tab opens.
  static void OpenProfiles() {
    EnterSettings();
    OpenTab(PROFILES_TAB);
  }

  // Replaces whatever layout the form offered. Form fields count from 1 and the array from 0; the
  // five keys differ, since a repeated one would be marked as a conflict and block the save.
  static void BindAllKeys() {
    for (int32_t field = 1; field <= KEY_SLOT_COUNT; ++field) BindKey(field, BOUND_KEYS[field - 1]);
  }

  // Form and List return references to the live screen, so what they show changes with the next
  // click.
  static const KeyBindingPanel& Form() { return gSettingsScene.keyPanel; }
  static const ProfileList& List() { return gSettingsScene.profileList; }

  // Visible and enabled are not enough: a button still sliding takes no click, so the slide must
  // have reached 0.
  static bool SaveButtonInPlace() {
    const MenuButton& save = gSettingsScene.saveProfileButton;
    return save.visible && save.enabled && save.slide == 0;
  }
};

TEST_F(ProfileEditorTest, NewProfileIsTypedBoundPicturedAndAppended) {
  struct Case {
    int32_t existingProfiles;
    int32_t selectedRow;
    int32_t scroll;
  };
  // The 14th user profile is the first that needs the list scrolled to show it.
  for (const Case& c : {Case{0, 0, 0}, Case{13, 13, 16}}) {
    SCOPED_TRACE(c.existingProfiles);
    // The framework has already run SetUp once; this call gives the second case an empty store and
    // a fresh screen.
    SetUp();
    AddUserProfiles(c.existingProfiles);
    OpenProfiles();
    ASSERT_EQ(CurrentEditorState(), EditorState::Browse);

    OpenNewProfileForm();
    EXPECT_EQ(CurrentEditorState(), EditorState::Create);
    EXPECT_STREQ(Form().nameField.caption, "<klikni sem>");
    TypeNickname("jano");
    BindAllKeys();
    // The picture starts at 2 and the clicks take it to 3, 4, back to 3 and to 4 again, the value
    // expected below.
    Click(PICKER_LEFT_ARROW);
    Click(PICKER_LEFT_ARROW);
    Click(PICKER_RIGHT_ARROW);
    Click(PICKER_LEFT_ARROW);
    // The last bound key completes the form, and only then does the save button come in.
    SettleSlides();
    ASSERT_TRUE(SaveButtonInPlace()) << "the complete form offers \"Uloz profil\"";
    Click(CHANGE_BUTTON);

    EXPECT_EQ(CurrentEditorState(), EditorState::Browse);
    // Profiles are appended: with 0 existing ones the slot is 2, with 13 it is 15.
    const int32_t slot = BUILTIN_PROFILES + c.existingProfiles;
    ASSERT_EQ(gProfileStore.count, slot + 1);
    const Profile& created = gProfileStore.profiles[slot];
    EXPECT_STREQ(created.nickname, "jano");
    for (int32_t key = 0; key < KEY_SLOT_COUNT; ++key) {
      EXPECT_EQ(created.keys[key], BOUND_KEYS[key]);
      EXPECT_EQ(created.keyNames[key], KeyNameOf(BOUND_KEYS[key]));
    }
    EXPECT_EQ(created.avatar, 4);
    EXPECT_EQ(created.gamesPlayed, 0);
    EXPECT_EQ(created.gamesWon, 0);
    EXPECT_EQ(created.isComputer, 0);
    // After saving, the list selects the new profile, so a change or delete right after it acts on
    // that row.
    EXPECT_EQ(List().selected, c.selectedRow);
    EXPECT_EQ(List().scroll, c.scroll);
  }
}

TEST_F(ProfileEditorTest, ANewProfileStartsWithTheFirstStandardLayoutNoHumanPlayerUses) {
  struct Existing {
    int32_t keys[KEY_SLOT_COUNT];
    bool computer;
  };
  struct Case {
    const char* what;
    std::vector<Existing> existing;
    std::vector<std::string> names;
  };
  // The standard layouts name one particular Ctrl each, left here and right below, so they share
  // no key and can be offered side by side.
  const int32_t wasd[KEY_SLOT_COUNT] = {'W', 'S', 'A', 'D', VK_LCONTROL};
  const int32_t arrows[KEY_SLOT_COUNT] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RCONTROL};
  // The names a press of each key gives; Right Ctrl sends Ctrl's message with the extended bit.
  char rightCtrl[KEY_NAME_SIZE] = {};
  GetKeyNameTextA(static_cast<LONG>(platform_test::KeyMessageLParam(VK_CONTROL, false) | LPARAM{1} << 24), rightCtrl,
                  KEY_NAME_SIZE);
  const std::vector<std::string> wasdNames = {KeyNameOf('W'), KeyNameOf('S'), KeyNameOf('A'), KeyNameOf('D'),
                                              KeyNameOf(VK_CONTROL)};
  const std::vector<std::string> arrowNames = {KeyNameOf(VK_UP), KeyNameOf(VK_DOWN), KeyNameOf(VK_LEFT),
                                               KeyNameOf(VK_RIGHT), rightCtrl};
  // The placeholder stands in all five fields when neither layout is free.
  const std::vector<std::string> empty(KEY_SLOT_COUNT, "<klikni sem>");
  // One shared key in any slot rules a layout out: W as somebody's fire key is enough to move on
  // to the arrows. Keys of computer profiles do not count. Right Ctrl blocks only the arrows, but
  // plain Ctrl matches either side and blocks both. With W and Down taken by two players nothing
  // is left, and the fields stay empty.
  const Case cases[] = {
      {"no profile yet", {}, wasdNames},
      {"a player fires with W", {{{'I', 'K', 'J', 'L', 'W'}, false}}, arrowNames},
      {"only the computer has W", {{{'W', 'K', 'J', 'L', VK_SPACE}, true}}, wasdNames},
      {"a player fires with Right Ctrl", {{{'I', 'K', 'J', 'L', VK_RCONTROL}, false}}, wasdNames},
      {"both layouts in use", {{{'W', 'K', 'J', 'L', VK_SPACE}, false}, {{'I', VK_DOWN, 'J', 'L', 'O'}, false}},
       empty},
      {"a player fires with either Ctrl", {{{'I', 'K', 'J', 'L', VK_CONTROL}, false}}, empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (const Existing& profile : c.existing) {
      const char* const names[KEY_SLOT_COUNT] = {"", "", "", "", ""};
      CreateProfile("other", profile.keys, names, 2);
      // CreateProfile takes no such argument, so the flag is set afterwards on the profile it has
      // just appended.
      gProfileStore.profiles[gProfileStore.count - 1].isComputer = profile.computer;
    }
    OpenProfiles();
    OpenNewProfileForm();
    // The row's captions tell which key codes to expect; the placeholder row matches neither list,
    // gives null and means code 0 in each field.
    const int32_t* expected = c.names == wasdNames ? wasd : c.names == arrowNames ? arrows : nullptr;
    for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
      EXPECT_EQ(Form().keyCodes[slot], expected != nullptr ? expected[slot] : 0) << slot;
      EXPECT_EQ(Form().keyFields[slot].caption, c.names[slot]) << slot;
    }
    // Without a layout the form lacks its keys and cannot be saved, so the rest applies only to an
    // offered one.
    if (expected == nullptr) continue;
    // A nickname is all the offered form still needs.
    TypeNickname("jano");
    SettleSlides();
    ASSERT_TRUE(SaveButtonInPlace());
    Click(CHANGE_BUTTON);
    const Profile& created = gProfileStore.profiles[gProfileStore.count - 1];
    EXPECT_EQ(std::vector<int32_t>(created.keys, created.keys + KEY_SLOT_COUNT),
              std::vector<int32_t>(expected, expected + KEY_SLOT_COUNT));
    EXPECT_EQ(created.keyNames[KEY_FIRE], c.names[KEY_FIRE]);
  }
}

TEST_F(ProfileEditorTest, SaveWaitsForAUsableNicknameAndFiveDistinctKeys) {
  struct Case {
    const char* what;
    const char* typed;  // null: the nickname field is never touched
    bool commit;
    bool offered;
  };
  // The keys are bound in each row, so the nickname alone decides. An empty name and the
  // placeholder text count as no name, and a typed name counts only once Return has committed it.
  const Case cases[] = {
      {"nickname never typed", nullptr, true, false},
      {"nickname emptied", "", true, false},
      {"the placeholder typed", "<klikni sem>", true, false},
      {"nickname still being typed", "jano", false, false},
      {"nickname committed", "jano", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    OpenProfiles();
    OpenNewProfileForm();
    BindAllKeys();
    if (c.typed != nullptr) {
      Click(NAME_FIELD);
      TypeText(c.typed);
      if (c.commit) PressKey(VK_RETURN);
    }
    SettleSlides();
    EXPECT_EQ(SaveButtonInPlace(), c.offered);
    // The form's own flag has to agree with the button, since the one decides whether the other is
    // shown.
    EXPECT_EQ(Form().complete, c.offered);
  }
}

TEST_F(ProfileEditorTest, DuplicateKeysAreComparedOnlyBeforeTheFirstUnboundField) {
  struct Binding {
    int32_t field;
    int key;
  };
  struct Case {
    const char* what;
    std::vector<Binding> bindings;
    int32_t expectedCodes[KEY_SLOT_COUNT];
    int32_t conflictField;  // 0: none
  };
  // Each key ahead of the first unbound field is compared with all later fields, and the later one
  // loses its key whichever was pressed last. So W in field 1 finds W in field 5 past the empty
  // ones. With field 1 unbound the comparison never starts, and fields 2 and 5 both keep W until X
  // in field 1 lets it go on.
  const Case cases[] = {
      {"up, then fire on the same key", {{1, 'W'}, {5, 'W'}}, {'W', 0, 0, 0, 0}, 5},
      {"fire, then up on the same key", {{5, 'W'}, {1, 'W'}}, {'W', 0, 0, 0, 0}, 5},
      {"down and fire alike while up is unbound", {{2, 'W'}, {5, 'W'}}, {0, 'W', 0, 0, 'W'}, 0},
      {"binding up brings the pair into view", {{2, 'W'}, {5, 'W'}, {1, 'X'}}, {'X', 'W', 0, 0, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    AddUserProfile("ctrl");  // its Ctrl takes both standard layouts, so the form starts empty
    OpenProfiles();
    OpenNewProfileForm();
    TypeNickname("jano");
    for (const Binding& binding : c.bindings) BindKey(binding.field, binding.key);
    for (int32_t field = 1; field <= KEY_SLOT_COUNT; ++field) {
      EXPECT_EQ(Form().keyCodes[field - 1], c.expectedCodes[field - 1]) << "field " << field;
      const std::string caption = Form().keyFields[field - 1].caption;
      // A field in conflict shows the warning and has code 0, so it counts as unbound.
      if (field == c.conflictField) {
        EXPECT_EQ(caption, "Konflikt!");
      } else if (c.expectedCodes[field - 1] != 0) {
        EXPECT_EQ(caption, KeyNameOf(c.expectedCodes[field - 1])) << "field " << field;
      }
    }
    // Some field is unbound in each row, so the save is not offered even where the double key goes
    // unnoticed.
    EXPECT_FALSE(gSettingsScene.saveProfileButton.visible);
  }
}

TEST_F(ProfileEditorTest, ChangeCanBeCancelledOrStoredAndKeepsTheStatistics) {
  // The numbers are games won, games played and the picture. "boris" stands between two others in
  // row 1, so a change that hit the wrong row would be noticed.
  AddUserProfile("anna", 3, 5, 6);
  const int32_t slot = AddUserProfile("boris", 2, 7, 3);
  AddUserProfile("cyril");
  OpenProfiles();
  Click(ListRow(1));
  ASSERT_EQ(List().selected, 1);
  Profile before;
  // memcpy takes over padding bytes as well, which a plain assignment need not do; memcmp below
  // compares them too.
  std::memcpy(&before, &gProfileStore.profiles[slot], sizeof before);

  // A failed ASSERT leaves only this lambda, not the test, so the steps after the call still run.
  auto editBoris = [] {
    Click(CHANGE_BUTTON);
    ASSERT_EQ(CurrentEditorState(), EditorState::Change);
    EXPECT_STREQ(Form().nameField.caption, "boris");
    EXPECT_STREQ(Form().keyFields[KEY_FIRE].caption, "Ctrl");
    EXPECT_EQ(Form().keyCodes[KEY_FIRE], VK_CONTROL);
    EXPECT_EQ(Form().avatarPicker.current, 3);
    // Brings the pointer onto the form and lets it come to rest before typing and binding begin.
    MoveMouse(NAME_FIELD);
    SettleSlides();
    TypeNickname("bob");
    // Field 5 is the fire key. It is changed together with the name and the picture, so that both
    // a cancel and a save have three things to prove.
    BindKey(5, VK_SPACE);
    Click(PICKER_LEFT_ARROW);
  };

  editBoris();
  Click(OK_BUTTON);  // "Zrusit"
  EXPECT_EQ(CurrentEditorState(), EditorState::Browse);
  EXPECT_EQ(std::memcmp(&before, &gProfileStore.profiles[slot], sizeof before), 0) << "the slot byte for byte";
  EXPECT_EQ(List().selected, 0) << "a cancel puts the selection back on the first row";

  SettleSlides();
  // The cancel moved the selection to row 0, so "boris" has to be picked again.
  Click(ListRow(1));
  editBoris();
  Click(CHANGE_BUTTON);
  EXPECT_EQ(CurrentEditorState(), EditorState::Browse);
  const Profile& changed = gProfileStore.profiles[slot];
  EXPECT_STREQ(changed.nickname, "bob");
  EXPECT_EQ(changed.keys[KEY_FIRE], VK_SPACE);
  EXPECT_EQ(changed.keyNames[KEY_FIRE], KeyNameOf(VK_SPACE));
  EXPECT_EQ(changed.keys[KEY_UP], VK_UP);
  EXPECT_EQ(changed.avatar, 4);
  // The form does not edit the statistics; they must come through the save unchanged.
  EXPECT_EQ(changed.gamesWon, 2);
  EXPECT_EQ(changed.gamesPlayed, 7);
  EXPECT_EQ(List().selected, 1) << "a stored change keeps the selection";
  // Two built-in and three added profiles: a change rewrites its slot and appends nothing.
  EXPECT_EQ(gProfileStore.count, 5);

  SettleSlides();
  Click(CHANGE_BUTTON);
  MoveMouse(NAME_FIELD);
  SettleSlides();
  Click(NAME_FIELD);
  // No Return follows, so the new name is not committed when the button is clicked.
  TypeText("zz");
  Click(CHANGE_BUTTON);
  EXPECT_STREQ(gProfileStore.profiles[slot].nickname, "bob") << "a nickname still being typed is not stored";
}

TEST_F(ProfileEditorTest, ChangeOfAFormThatCouldNotBeSavedIsRefused) {
  struct Case {
    const char* what;
    // A plain function pointer will do because the lambdas capture nothing; each makes one part of
    // a valid form unusable.
    void (*spoil)();
  };
  // Up is already bound to VK_UP, so the same key for fire makes a conflict. Clicking a key field
  // without pressing a key leaves it waiting. Clicking the name field starts an empty text, so
  // Return commits an empty name.
  const Case cases[] = {
      {"fire key in conflict", [] { BindKey(5, VK_UP); }},
      {"fire key still waiting", [] { Click(KeyField(5)); }},
      {"nickname emptied", [] { Click(NAME_FIELD); PressKey(VK_RETURN); }},
      {"nickname still being typed", [] { Click(NAME_FIELD); TypeText("zz"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t slot = AddUserProfile("boris", 2, 7, 3);
    OpenProfiles();
    Profile before;
    std::memcpy(&before, &gProfileStore.profiles[slot], sizeof before);
    Click(CHANGE_BUTTON);
    MoveMouse(NAME_FIELD);
    SettleSlides();
    c.spoil();
    Click(CHANGE_BUTTON);
    // The refusal keeps the form open, so the user can complete it or cancel, and nothing has
    // reached the store.
    EXPECT_EQ(CurrentEditorState(), EditorState::Change);
    EXPECT_EQ(std::memcmp(&before, &gProfileStore.profiles[slot], sizeof before), 0) << "the slot byte for byte";
  }
}

TEST_F(ProfileEditorTest, BackspaceAndEnterMissedOffTheFormStillEditAndStoreNoControlCharacters) {
  OpenProfiles();
  OpenNewProfileForm();
  Click(NAME_FIELD);
  TypeText("janko");
  constexpr Point OFF_THE_FORM = {450, 200};
  // Each key goes down and up while the form is not looking; only its character is left when the pointer returns.
  for (const int key : {VK_BACK, VK_TAB, VK_ESCAPE, VK_RETURN}) {
    MoveMouse(OFF_THE_FORM);
    PressKey(key);
    // The waiting character is handled only once the pointer is back on the form, so the frames
    // that follow are needed before the next key.
    MoveMouse(NAME_FIELD);
    Frames(2);
  }
  EXPECT_FALSE(Form().nameField.editing) << "the missed Enter still commits";
  EXPECT_STREQ(Form().nameField.caption, "jank");
  BindAllKeys();
  SettleSlides();
  ASSERT_TRUE(SaveButtonInPlace());
  Click(CHANGE_BUTTON);
  // The save was offered without another Return, which shows that the missed one had really
  // committed the name.
  EXPECT_STREQ(gProfileStore.profiles[BUILTIN_PROFILES].nickname, "jank");
}

TEST_F(ProfileEditorTest, ForeignNicknameLongerThanTheFieldIsCutWhenLoaded) {
  const int32_t slot = AddUserProfile("x");
  const std::string longName(NICKNAME_FIELD - 1, 'n');  // only a file from elsewhere holds such a name
  // Written straight into the store, since the form could not produce a name of this length.
  CopyProfileText(gProfileStore.profiles[slot].nickname, NICKNAME_FIELD, longName.c_str());
  OpenProfiles();
  Click(CHANGE_BUTTON);
  ASSERT_EQ(CurrentEditorState(), EditorState::Change);
  EXPECT_EQ(std::string(Form().nameField.caption), longName.substr(0, CAPTION_SIZE - 1));
  Click(CHANGE_BUTTON);
  // Saving without any edit still replaces the long name, because the form writes back the cut
  // text it holds.
  EXPECT_EQ(std::string(gProfileStore.profiles[slot].nickname), longName.substr(0, CAPTION_SIZE - 1));
}

TEST_F(ProfileEditorTest, DeleteAsksAndTheAnswerDecides) {
  struct Case {
    const char* what;
    int32_t userProfiles;
    int32_t scrollFrames;  // frames with the down arrow held
    int32_t clickY;
    Point answer;
    int32_t countAfter;
    int32_t selectedAfter;
    int32_t scrollAfter;
  };
  // In the last row 15 profiles overrun the view by two rows, so 40 held frames stop at scroll 32.
  // The click at 293 picks (293 - 101 + 32) / 16 = row 14, the last one. Deleting it leaves 14
  // rows: the selection moves to 13 and the scroll limit drops to 16.
  const Case cases[] = {
      {"Nie keeps the profile", 3, 0, ListRow(1).y, NO_BUTTON, 5, 1, 0},
      {"Ano deletes it and moves the selection up", 3, 0, ListRow(1).y, YES_BUTTON, 4, 0, 0},
      {"Ano on the first row keeps row 0", 3, 0, ListRow(0).y, YES_BUTTON, 4, 0, 0},
      {"Ano on a scrolled list scrolls back a row", 15, 40, 293, YES_BUTTON, 16, 13, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    AddUserProfiles(c.userProfiles);
    OpenProfiles();
    if (c.scrollFrames > 0) HoldLeft(LIST_DOWN_ARROW, c.scrollFrames);
    Click({150, c.clickY});
    const int32_t selected = List().selected;
    // The name is noted before the deletion, because the slots behind a deleted profile do not
    // keep their contents.
    const std::string doomed = gProfileStore.profiles[SlotOfRow(selected)].nickname;
    const int32_t listScroll = List().scroll;

    Click(DELETE_LABEL);
    SettleSlides();
    ASSERT_EQ(CurrentEditorState(), EditorState::Confirm);
    // A list row, a tab and "OK" are clicked while the question is open; none of them may act
    // before it is answered.
    Click(ListRow(2));
    Click(SOUND_TAB);
    Click(OK_BUTTON);
    EXPECT_EQ(List().selected, selected) << "the list does not react while the question is up";
    EXPECT_EQ(List().scroll, listScroll);
    EXPECT_FALSE(gSettingsScene.soundPanel.visible) << "the tabs are inert";
    ASSERT_EQ(CurrentEditorState(), EditorState::Confirm) << "\"OK\" is inert";

    Click(c.answer);
    EXPECT_EQ(CurrentEditorState(), EditorState::Browse);
    EXPECT_EQ(gProfileStore.count, c.countAfter);
    EXPECT_EQ(List().selected, c.selectedAfter);
    EXPECT_EQ(List().scroll, c.scrollAfter);
    // Searched by name over the remaining slots. This works only while the added profiles have
    // different names.
    bool stillThere = false;
    for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
      stillThere |= doomed == gProfileStore.profiles[slot].nickname;
    }
    // The name must still be found exactly when the count did not change, which is the case after
    // "Nie".
    EXPECT_EQ(stillThere, c.countAfter == BUILTIN_PROFILES + c.userProfiles);
  }
}

// The built-in profiles are not in this list, so with no user profile there is no row to act on,
// and they can be neither changed nor deleted here.
TEST_F(ProfileEditorTest, EmptyListOffersNothingToChangeOrDelete) {
  OpenProfiles();
  Click(DELETE_LABEL);
  SettleSlides();
  EXPECT_EQ(CurrentEditorState(), EditorState::Browse);
  Click(CHANGE_BUTTON);
  SettleSlides();
  EXPECT_EQ(CurrentEditorState(), EditorState::Browse);
  EXPECT_EQ(gProfileStore.count, BUILTIN_PROFILES);
}

TEST_F(ProfileEditorTest, FullTableOpensTheFormOnlyOnceADeletionMakesRoom) {
  // Fills the table to its last slot, so a new profile would have nowhere to go.
  AddUserProfiles(PROFILE_CAPACITY - BUILTIN_PROFILES);
  OpenProfiles();
  Click(NEW_LABEL);
  SettleSlides();
  EXPECT_EQ(CurrentEditorState(), EditorState::Browse);
  EXPECT_TRUE(List().newRequested) << "the request waits";

  // The waiting request must not block the list: deleting is the way to make the room it needs.
  Click(DELETE_LABEL);
  SettleSlides();
  ASSERT_EQ(CurrentEditorState(), EditorState::Confirm);
  Click(YES_BUTTON);
  EXPECT_EQ(gProfileStore.count, PROFILE_CAPACITY - 1);
  EXPECT_EQ(CurrentEditorState(), EditorState::Create) << "the waiting request is served at once";
}

TEST_F(ProfileEditorTest, ListPicksRowsBySixteenUnitsAndScrollsOnlyPastThirteenRows) {
  AddUserProfiles(14);
  OpenProfiles();
  struct Pick {
    int32_t y;
    int32_t row;
  };
  // The first row starts at 101, so 116 is still row 0, 117 is row 1 and 305 gives 204 / 16 = row
  // 12. A click a little above the rows, at 96, counts as row 0.
  for (const Pick& pick : {Pick{101, 0}, Pick{116, 0}, Pick{117, 1}, Pick{96, 0}, Pick{305, 12}}) {
    Click({150, pick.y});
    EXPECT_EQ(List().selected, pick.row) << "y " << pick.y;
  }
  // Held far longer than needed: 14 rows need only 16 units of scroll, and the other frames must
  // not move the list.
  HoldLeft(LIST_DOWN_ARROW, 40);
  EXPECT_EQ(List().scroll, 16) << "one row past the view, and no further";
  // The scroll of 16 is added before dividing, so the same height that picked row 0 above now
  // picks row 1.
  Click({150, 101});
  EXPECT_EQ(List().selected, 1) << "picks count from the scrolled top";
  HoldLeft(LIST_UP_ARROW, 10);
  EXPECT_EQ(List().scroll, 6) << "one unit per frame held";

  SetUp();
  AddUserProfiles(3);
  OpenProfiles();
  // By its height this would be row 12, but only three rows exist, so the pick is held to row 2.
  Click({150, 300});
  EXPECT_EQ(List().selected, 2) << "below the last row picks the last row";
  HoldLeft(LIST_DOWN_ARROW, 20);
  // Three rows fit in the view, so there is nothing to scroll, however long the arrow is held.
  EXPECT_EQ(List().scroll, 0);
}

TEST_F(ProfileEditorTest, PicturePickerWrapsBothWaysAndResetsWhenShown) {
  OpenProfiles();
  OpenNewProfileForm();
  EXPECT_EQ(Form().avatarPicker.current, 2);
  // Users' pictures run from 2 to 8. The right arrow counts down and the left one up, so right
  // from 2 wraps to 8 and left from 8 returns to 2.
  Click(PICKER_RIGHT_ARROW);
  EXPECT_EQ(Form().avatarPicker.current, 8);
  Click(PICKER_LEFT_ARROW);
  EXPECT_EQ(Form().avatarPicker.current, 2);
  Click(PICKER_LEFT_ARROW);
  EXPECT_EQ(Form().avatarPicker.current, 3);
  Click(OK_BUTTON);  // "Zrusit"
  // Opened a second time after leaving the picker at 3, to show that nothing of the cancelled form
  // remains.
  OpenNewProfileForm();
  EXPECT_EQ(Form().avatarPicker.current, 2);
}

// A picture index from a foreign file steps into the users' pictures, and stays in the file until it is changed.
TEST_F(ProfileEditorTest, PicturePickerStepsIntoRangeFromAnyStoredIndex) {
  // Each stored value lies outside 2 to 8, so a step cannot simply add or subtract one: at the two
  // int32 limits that would overflow. The picker goes to an end of the range instead, 2 for left
  // and 8 for right.
  const struct {
    int32_t stored;
    int32_t afterLeft;
    int32_t afterRight;
  } cases[] = {{INT32_MAX, 2, 8}, {INT32_MIN, 2, 8}, {AVATAR_NONE, 2, 8}, {1, 2, 8}, {0, 2, 8}};
  for (const auto& c : cases) {
    // The directions run as separate cases, since after one step the picture is in range and the
    // stored value no longer matters.
    for (const bool left : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.stored << (left ? " left" : " right"));
      SetUp();
      AddUserProfile("x", 0, 0, c.stored);
      OpenProfiles();
      Click(CHANGE_BUTTON);
      // Opening the form shows the odd index as it is; only a click on an arrow brings it into
      // range.
      ASSERT_EQ(Form().avatarPicker.current, c.stored);
      SettleSlides();
      Click(left ? PICKER_LEFT_ARROW : PICKER_RIGHT_ARROW);
      EXPECT_EQ(Form().avatarPicker.current, left ? c.afterLeft : c.afterRight);
      // The arrow changes the form's own copy. Without a save the stored picture stays as it was.
      EXPECT_EQ(gProfileStore.profiles[BUILTIN_PROFILES].avatar, c.stored);
    }
  }
}

}  // namespace
