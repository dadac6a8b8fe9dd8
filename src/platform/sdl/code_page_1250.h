// Conversion between Windows code page 1250 (the game's texts) and UTF-8 (what SDL shows and sends).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Bytes the code page leaves undefined become U+FFFD.
std::string Cp1250ToUtf8(std::string_view text);

// Characters the code page lacks, and malformed UTF-8, are dropped.
std::string Utf8ToCp1250(std::string_view text);

}  // namespace platform
