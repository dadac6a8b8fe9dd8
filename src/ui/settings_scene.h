// The settings screen (placeholder until the screen lands).
#pragma once

struct SettingsScene {
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern SettingsScene gSettingsScene;

// Opens the settings screen with its profile list already sliding in (the versus screen's "Profil Set").
void OpenSettingsOnProfiles();
