// One number for every picture and sound the game reads: two machines whose numbers differ draw or play differently.
#pragma once

#include <cstdint>

// FNV-1a over each data file's bytes in the data list's order; a file that cannot be read counts as empty. Computed
// once per process.
uint64_t DataFilesHash();
