// The profile editor's steps inside the settings screen's frame: create, change, delete and their buttons.
#pragma once

struct SettingsScene;

// "Uloz profil", "Zrusit", "Zmenit", the list and its requests, "Ano" and "Nie", in this order.
void UpdateEditorButtons(SettingsScene& scene);
// The form, then whether "Zmenit" shows.
void UpdateEditorForm(SettingsScene& scene);
