// The empty profile file shipped beside the data, so that the first start finds one.
#pragma once

#include <filesystem>

namespace datagen {

// Writes an empty folder/profiles.dat when nothing of that name exists; a player's own file is never written over.
bool WriteEmptyProfileFileIfMissing(const std::filesystem::path& folder);

}  // namespace datagen
