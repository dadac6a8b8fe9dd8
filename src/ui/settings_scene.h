// The settings screen: three tabs for the profile editor, the sound switches and the game options.
#pragma once

#include <cstdint>

#include "ui/key_binding_panel.h"
#include "ui/profile_list.h"
#include "ui/widget.h"

struct SettingsScene {
  MenuButton okButton;
  MenuButton saveProfileButton;  // "Uloz profil" shares its place with "Zmenit"
  MenuButton cancelButton;       // "Zrusit" shares its place with "OK"
  MenuButton changeButton;
  Panel soundPanel;
  Panel gamePanel;
  KeyBindingPanel keyPanel;
  ProfileList profileList;
  MenuPanel menuPanel;
  ClickLabel profilesTab;
  ClickLabel soundTab;
  ClickLabel gameTab;
  ClickLabel soundToggle;
  ClickLabel musicToggle;
  ClickLabel effectsVolumeLabel;
  ClickLabel musicVolumeLabel;
  ClickLabel detailLabel;
  ClickLabel winsLabel;
  ClickLabel fortsLabel;
  ClickLabel languageLabel;
  ClickLabel networkViewLabel;
  SmallButton deleteYesButton;
  SmallButton deleteNoButton;
  uint8_t editingExisting = 0;  // an existing profile is open in the form

  SettingsScene();
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern SettingsScene gSettingsScene;

// Opens the settings screen with its profile list already sliding in (the versus screen's "Profil Set").
void OpenSettingsOnProfiles();
