// The language the user's system is set to, as a lower-case ISO 639 code.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The language of a POSIX locale name: "cs_CZ.UTF-8" gives "cs"; "C", "POSIX" and "" give "" (no language).
std::string LanguageOfLocale(std::string_view locale);

// The system's own answer: on Linux the environment's locale for messages, on Windows the user's UI language; "" when
// unknown.
std::string SystemLanguage();

}  // namespace platform
