// The user's language on Linux, read from the locale names of the environment.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The language of a POSIX locale name: "cs_CZ.UTF-8" gives "cs"; "C", "POSIX" and "" give "" (no language).
std::string LanguageOfLocale(std::string_view locale);

}  // namespace platform
