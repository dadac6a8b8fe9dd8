// Reads each data file once, at the first handshake.
#include "net/data_hash.h"

#include <cstdio>
#include <string>

#include "data/data_files.h"
#include "platform/services.h"
#include "text/text_table.h"

namespace {
constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

void FoldFile(uint64_t& hash, const char* path) {
  FILE* file = OpenGameFile(DataPath(path).c_str(), "rb");
  if (file == nullptr) return;
  unsigned char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    for (size_t index = 0; index < got; ++index) hash = (hash ^ buffer[index]) * FNV_PRIME;
  }
  std::fclose(file);
  hash = (hash ^ 0xFF) * FNV_PRIME;  // so that bytes moved from one file to the next still change the hash
}

uint64_t ComputeHash() {
  uint64_t hash = FNV_OFFSET;
  // Every language's pictures, so that two players who speak different languages still agree.
  for (const PictureFile& picture : PICTURE_FILES) {
    for (int32_t language = 0; language < (HasWords(picture) ? TEXT_LANGUAGE_COUNT : 1); ++language) {
      FoldFile(hash, PictureFilePath(picture, TEXT_LANGUAGE_CODES[language]).c_str());
    }
  }
  for (const char* effect : EFFECT_FILES) FoldFile(hash, effect);
  for (const MusicFile& music : MUSIC_FILES) FoldFile(hash, music.path);
  return hash;
}
}  // namespace

uint64_t DataFilesHash() {
  static const uint64_t hash = ComputeHash();
  return hash;
}
