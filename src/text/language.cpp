// The current language and the language codes.
#include "text/language.h"

// Holds the language that Tr reads on each call, so a change shows in the next text fetched, and
// maps codes to languages.
Language gLanguage = Language::Slovak;

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (int32_t language = 0; language < LANGUAGE_COUNT; ++language) {
    if (code == TEXT_LANGUAGE_CODES[language]) return static_cast<Language>(language);
  }
  return std::nullopt;
}

Language LanguageForSystem(std::string_view systemCode) {
  // Compares the whole code: "sk_SK" would give English.
  return systemCode == "sk" || systemCode == "cs" ? Language::Slovak : Language::English;
}

void ResetLanguage() { gLanguage = Language::Slovak; }
