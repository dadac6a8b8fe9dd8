// The settings the game keeps between runs: "settings.ini", one "key = value" line per setting, beside the profile
// file (installed: in the user's configuration folder). A setting is one row of SETTINGS in settings_file.cpp.
#pragma once

#include <string>
#include <string_view>

constexpr const char* SETTINGS_FILE = "data\\settings.ini";

// Starts from the defaults, with the language of the system, then takes what the file says and the language the
// command line asked for. A missing file is a first start; a line that cannot be used is skipped with a note on
// standard error, never a box.
void LoadSettings();

// Replaces the file with every setting's current value in one step; false, with errno set, when it could not.
bool SaveSettings();

// The file's text for the current values, and the reading of a file's text (`file` names it in the notes).
std::string SettingsText();
void ReadSettingsText(std::string_view text, const std::string& file);
