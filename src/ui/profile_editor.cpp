// Profile editor: the Browse, Create, Change and Confirm states of the profiles tab, written through the profile store.
#include "ui/profile_editor.h"

#include "profiles/profile_store.h"
#include "ui/settings_scene.h"
#include "ui/standard_keys.h"

namespace {

struct FormKeyNames {
  const char* names[KEY_SLOT_COUNT];
};

FormKeyNames KeyNamesOf(const KeyBindingPanel& panel) {
  FormKeyNames form{};
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) form.names[slot] = panel.keyFields[slot].caption;
  return form;
}

int32_t SelectedSlot(const SettingsScene& scene) { return SlotOfRow(scene.profileList.selected); }

void ShowBrowse(SettingsScene& scene, bool slideChangeIn) {
  scene.editingExisting = 0;
  ShowKeyBindingPanel(scene.keyPanel, false, false, false);
  ShowProfileList(scene.profileList, true, true, true);
  ShowWidget(scene.cancelButton, false, false, false);
  ShowWidget(scene.saveProfileButton, false, false, false);
  ShowWidget(scene.okButton, true, true, true);
  if (slideChangeIn) ShowWidget(scene.changeButton, true, true, true);
  ShowWidget(scene.menuPanel, true, true, false);
}

// The tabs go grey while the form is open.
void ShowForm(SettingsScene& scene) {
  ShowKeyBindingPanel(scene.keyPanel, true, true, true);
  ShowWidget(scene.okButton, false, false, false);
  ShowWidget(scene.cancelButton, true, true, true);
  ShowWidget(scene.menuPanel, true, false, false);
}

void LoadForm(KeyBindingPanel& panel, const Profile& profile) {
  SetCaption(panel.nameField, profile.nickname);  // a foreign file's longer nickname is cut to the caption
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
    SetCaption(panel.keyFields[slot], profile.keyNames[slot]);
    panel.keyCodes[slot] = profile.keys[slot];
  }
  panel.avatarPicker.current = profile.avatar;
}

void SaveNewProfile(SettingsScene& scene) {
  const int32_t slot = gProfileStore.count;
  const KeyBindingPanel& form = scene.keyPanel;
  if (!CreateProfile(form.nameField.caption, form.keyCodes, KeyNamesOf(form).names, form.avatarPicker.current)) return;
  ShowBrowse(scene, true);
  ProfileList& list = scene.profileList;
  list.selected = slot - BUILTIN_PROFILES;
  // Scrolled so that the new row is the last one in view.
  if (list.selected >= PROFILE_ROWS_IN_VIEW) {
    list.scroll = (list.selected - PROFILE_ROWS_IN_VIEW + 1) * PROFILE_ROW_HEIGHT;
  }
}

void OpenChange(SettingsScene& scene) {
  const int32_t slot = SelectedSlot(scene);
  if (!IsUserSlotInUse(slot)) return;
  ShowForm(scene);
  // Hidden without a show, so the selection and scroll survive the edit.
  scene.profileList.enabled = 0;
  scene.profileList.visible = 0;
  LoadForm(scene.keyPanel, gProfileStore.profiles[slot]);
  scene.editingExisting = 1;
}

// Only a form that "Uloz profil" would take: a key in conflict or still waiting, or an unfinished nickname, would be
// stored as a profile that cannot be played. The statistics stay.
void StoreChange(SettingsScene& scene) {
  const KeyBindingPanel& form = scene.keyPanel;
  if (!form.complete) return;
  ChangeProfile(SelectedSlot(scene), form.nameField.caption, form.keyCodes, KeyNamesOf(form).names,
                form.avatarPicker.current);
  const int32_t selected = scene.profileList.selected;
  const int32_t scroll = scene.profileList.scroll;
  ShowBrowse(scene, false);
  scene.profileList.selected = selected;
  scene.profileList.scroll = scroll;
}

void OpenCreate(SettingsScene& scene) {
  ShowForm(scene);
  FillFreeStandardLayout(scene.keyPanel);
  ShowProfileList(scene.profileList, false, false, true);
  ShowWidget(scene.changeButton, false, false, false);
}

// While "Ano" and "Nie" are up, everything else stays drawn but inert.
void SetBrowseEnabled(SettingsScene& scene, bool enabled) {
  scene.profileList.enabled = enabled;
  scene.menuPanel.enabled = enabled;
  scene.okButton.enabled = enabled;
  scene.changeButton.enabled = enabled;
}

void AskToDelete(SettingsScene& scene) {
  ShowSmallButton(scene.deleteYesButton, true, true, true);
  ShowSmallButton(scene.deleteNoButton, true, true, true);
  SetBrowseEnabled(scene, false);
}

void CloseConfirmation(SettingsScene& scene) {
  ShowSmallButton(scene.deleteYesButton, false, false, true);
  ShowSmallButton(scene.deleteNoButton, false, false, true);
  SetBrowseEnabled(scene, true);
}

void DeleteSelected(SettingsScene& scene) {
  ProfileList& list = scene.profileList;
  if (!DeleteProfile(SelectedSlot(scene))) return;
  if (list.selected > 0) --list.selected;
  if (list.scroll >= PROFILE_ROW_HEIGHT) list.scroll -= PROFILE_ROW_HEIGHT;
}

// Unserved requests stay set: "Novy" at a full table opens the form as soon as a deletion makes room.
void ServeListRequests(SettingsScene& scene) {
  ProfileList& list = scene.profileList;
  if (!list.visible || list.slide != 0) return;
  if (list.newRequested && gProfileStore.count < PROFILE_CAPACITY) {
    OpenCreate(scene);
    list.newRequested = 0;
  }
  if (list.deleteRequested && gProfileStore.count > BUILTIN_PROFILES) {
    list.deleteRequested = 0;
    AskToDelete(scene);
  }
}

}  // namespace

void UpdateEditorButtons(SettingsScene& scene) {
  if (UpdateMenuButton(scene.saveProfileButton)) SaveNewProfile(scene);
  if (UpdateMenuButton(scene.cancelButton)) ShowBrowse(scene, true);
  if (UpdateMenuButton(scene.changeButton)) {
    if (scene.editingExisting) {
      StoreChange(scene);
    } else if (gProfileStore.count > BUILTIN_PROFILES) {
      OpenChange(scene);
    }
  }
  UpdateProfileList(scene.profileList);
  ServeListRequests(scene);
  if (UpdateSmallButton(scene.deleteYesButton)) {
    DeleteSelected(scene);
    CloseConfirmation(scene);
  }
  if (UpdateSmallButton(scene.deleteNoButton)) CloseConfirmation(scene);
}

void UpdateEditorForm(SettingsScene& scene) {
  UpdateKeyBindingPanel(scene.keyPanel, scene.saveProfileButton, scene.editingExisting);
  scene.changeButton.visible =
      (scene.keyPanel.visible && scene.editingExisting) || scene.profileList.visible;
}
