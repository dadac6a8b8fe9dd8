// Where the game's data and profile file are on this system: beside the executable, installed, or given.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace platform {

// What the folder that game paths call "Data", the profile file ("data\profiles.dat") and the settings file
// ("data\settings.ini") are here. All empty: the working directory's "Data" folder holds everything, as on Windows.
struct GameLocation {
  std::filesystem::path dataFolder;
  std::filesystem::path profileFile;
  std::filesystem::path settingsFile;
  bool installed = false;  // nothing is ever written under an installed data folder
  // Installed, with neither $XDG_DATA_HOME nor $HOME to give the user a folder: the profiles are read from the shipped
  // file and cannot be saved.
  bool noProfileFolder = false;
};

// What the choice depends on, read from the process and its environment by main.
struct LocationInputs {
  std::filesystem::path executableFolder;
  std::string dataOverride;     // --data
  std::string profileOverride;  // --profiles
  std::string xdgDataHome;      // $XDG_DATA_HOME
  std::string home;             // $HOME
  std::string xdgConfigHome;    // $XDG_CONFIG_HOME
};

// In this order: the given folder; "Data" beside the executable (a build or unpacked folder); "../share/durnavel"
// from the executable (installed: the profiles go to the user's data folder); the working directory's "Data". Unless
// given, the profiles lie beside the data, except when installed. The settings lie beside the profiles, except when
// installed: then in the user's configuration folder. `found` is false when no candidate holds pictures.
GameLocation ChooseGameLocation(const LocationInputs& inputs, bool& found);

// The location of this process and everything it opens from now on.
void UseGameLocation(const GameLocation& location);
const GameLocation& CurrentGameLocation();
void ResetGameLocation();

// A game path, slashes already, split into a real folder taken as it is and the game's own components below it,
// which are matched without letter case.
struct MappedGamePath {
  std::filesystem::path base;
  std::string rest;
};
MappedGamePath MapGamePath(const std::string& path);

// fopen of a resolved game path. A profile file that does not exist yet is read from the one shipped with the data,
// and the profile file's and the settings file's folders are made when first written.
FILE* OpenLocatedFile(const std::string& resolvedPath, const char* mode);

// A resolved path in an installed data folder, which is never written.
bool InInstalledTree(const std::string& resolvedPath);

// Makes the profile file's or the settings file's folder, private to the user, when a file about to be written in it
// finds it missing. False (errno EROFS) for a file in an installed data folder, which is never written.
bool PrepareFolderToWrite(const std::string& resolvedPath);

// fopen, except that for reading only a regular file opens: a folder, a pipe or a device gives null with errno set,
// without waiting for a writer.
FILE* OpenRegularFile(const std::string& path, const char* mode);

}  // namespace platform
