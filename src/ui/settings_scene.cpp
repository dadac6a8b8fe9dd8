// The settings screen (stub until the screen lands).
#include "ui/settings_scene.h"

SettingsScene gSettingsScene;

bool SettingsScene::Enter() { return true; }
void SettingsScene::Update() {}
void SettingsScene::Render() {}
bool SettingsScene::Leave() { return true; }
void OpenSettingsOnProfiles() {}
