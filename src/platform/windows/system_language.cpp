// The user's language on Windows: the language of the user's interface.
#include <windows.h>

#include "platform/scripted_services.h"

namespace platform {

std::string SystemLanguage() {
  char code[16] = {};
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (GetLocaleInfoA(locale, LOCALE_SISO639LANGNAME, code, sizeof code) <= 0) return "";
  return code;
}

}  // namespace platform
