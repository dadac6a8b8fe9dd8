// Where the Windows game's files are: Data\ beside the executable, and the profile file there or in the user's
// application data when that folder cannot be written.
#pragma once

#include <string>

namespace platform {

// The profile file's path (or that of a companion, "profiles.dat.bak" and the like) for the game path "data\<name>"
// when the data folder refuses writes; empty when it lives in Data\ as the game names it.
std::string MovedProfilePath(const std::string& windowsPath);

}  // namespace platform
