// Where the Windows game's files are: Data\ beside the executable, and the profile file there or in the user's
// application data when that folder cannot be written.
#pragma once

#include <string>

namespace platform {

// Where the game path "data\<name>" of one of the player's own files (the profile file, a companion such as
// "profiles.dat.bak", the desync report) goes when Data\ cannot take it: that name in `userFolder`; empty for every
// other path, which stays where the game names it.
std::string UserFilePath(const std::string& windowsPath, const std::string& userFolder);

// UserFilePath in the user's application data when the data folder refuses writes; empty when the file lives in
// Data\ as the game names it.
std::string MovedUserFilePath(const std::string& windowsPath);

}  // namespace platform
