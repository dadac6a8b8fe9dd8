// The program's static data as main found it, for the test that the program-start reset is complete.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "harness.h"

// Where the linker put the executable's initialised data and, after it, the zeroed data.
extern "C" char __data_start[];
extern "C" char _end[];

namespace harness {

namespace {

std::vector<uint8_t> gImage;

// Byte by byte and unchecked: the sanitizer's guard zones between globals lie in this range too.
__attribute__((no_sanitize("address"))) void CopyStatic(const char* from, size_t size, uint8_t* to) {
  for (size_t i = 0; i < size; ++i) to[i] = static_cast<uint8_t>(reinterpret_cast<const volatile char*>(from)[i]);
}

}  // namespace

void KeepProgramStartImage() {
  gImage.resize(static_cast<size_t>(_end - __data_start));
  CopyStatic(__data_start, gImage.size(), gImage.data());
}

bool InProgramStartImage(const void* address, size_t size) {
  const char* const at = static_cast<const char*>(address);
  return !gImage.empty() && at >= __data_start && at + size <= _end;
}

std::vector<uint8_t> ProgramStartBytes(const void* address, size_t size) {
  if (!InProgramStartImage(address, size)) {
    ADD_FAILURE() << "not in the static data kept at program start";
    return {};
  }
  const char* const at = static_cast<const char*>(address);
  const auto begin = gImage.begin() + (at - __data_start);
  return std::vector<uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(size));
}

}  // namespace harness
