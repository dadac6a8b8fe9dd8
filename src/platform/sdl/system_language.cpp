// The user's language on Linux: the locale the environment sets for messages, as gettext reads it.
#include "platform/sdl/system_language.h"

#include <cctype>
#include <cstdlib>

#include "platform/scripted_services.h"

namespace platform {

std::string LanguageOfLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
  if (name == "C" || name == "POSIX") return "";
  std::string code;
  for (const char c : name) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "";
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code;
}

std::string SystemLanguage() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  const std::string language = LanguageOfLocale(locale);
  // LANGUAGE, a list of preferences, wins as in gettext, but not over a "C" locale, which asks for no translation.
  const char* preferences = std::getenv("LANGUAGE");
  if (language.empty() || preferences == nullptr || *preferences == '\0') return language;
  const std::string_view list = preferences;
  return LanguageOfLocale(list.substr(0, list.find(':')));
}

}  // namespace platform
