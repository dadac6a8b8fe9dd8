// The language the game speaks, and its texts in that language (made from po/<code>.po at build time).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/text_table.h"

// In the order of the table's languages.
enum class Language : int32_t { Slovak, English };
constexpr int32_t LANGUAGE_COUNT = 2;
static_assert(TEXT_LANGUAGE_COUNT == LANGUAGE_COUNT, "one table column per language");
static_assert(std::string_view(TEXT_LANGUAGE_CODES[0]) == "sk" && std::string_view(TEXT_LANGUAGE_CODES[1]) == "en",
              "the table's columns are in Language order");

// Slovak at program start, as the game has always spoken.
extern Language gLanguage;

// The text in the current language: code page 1250, printable ASCII only for what the bitmap font draws.
inline const char* Tr(Text text) { return TEXT_TABLE[static_cast<int32_t>(gLanguage)][static_cast<int32_t>(text)]; }

// "sk", "en": the language's code in the settings file and on the command line.
inline const char* LanguageCode(Language language) { return TEXT_LANGUAGE_CODES[static_cast<int32_t>(language)]; }
std::optional<Language> LanguageOfCode(std::string_view code);

// The language for a player whose system speaks `systemCode` (an ISO 639 code): Slovak for Slovak and Czech, whose
// speakers read it, English for everyone else.
Language LanguageForSystem(std::string_view systemCode);

void ResetLanguage();
