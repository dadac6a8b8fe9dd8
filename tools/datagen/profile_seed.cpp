// Seeds the data folder with an empty profile file.
#include "profile_seed.h"

#include <cstdio>

#include "tga_file.h"

namespace datagen {

bool WriteEmptyProfileFileIfMissing(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "profiles.dat";
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) return true;
  if (WriteBinaryFile(path.string(), {})) return true;
  std::fprintf(stderr, "datagen: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace datagen
