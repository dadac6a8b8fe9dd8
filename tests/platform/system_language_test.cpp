// The user's language as the environment's locale gives it.
#include "platform/sdl/system_language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/scripted_services.h"

namespace {

// Checks how a language is taken from a locale name, and then how the environment's variables
// decide which locale counts. The first test passes names straight to LanguageOfLocale; the second
// sets four variables for each case, calls SystemLanguage and finally restores the process's own
// values.
TEST(SystemLanguage, ALocaleNameGivesItsLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"sk_SK.UTF-8", "sk"}, {"cs_CZ", "cs"}, {"en_GB.UTF-8@euro", "en"}, {"de", "de"}, {"SK_sk", "sk"},
      {"C", ""},           {"C.UTF-8", ""}, {"POSIX", ""},             {"", ""},   {"s1_XX", ""},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(platform::LanguageOfLocale(locale), language) << locale;
}

// What gettext would translate to: LC_ALL over LC_MESSAGES over LANG, and LANGUAGE's first choice unless that is "C".
TEST(SystemLanguage, TheEnvironmentIsReadAsGettextReadsIt) {
  const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // An empty optional means the variable was unset, which differs from set but empty, so the
  // restoring loop can tell the two apart.
  std::optional<std::string> saved[std::size(names)];
  for (size_t i = 0; i < std::size(names); ++i) {
    if (const char* value = getenv(names[i])) saved[i] = value;
  }
  const struct {
    const char* values[4];  // in the order of `names`; null: unset
    const char* language;
  } cases[] = {
      {{nullptr, nullptr, nullptr, "cs_CZ.UTF-8"}, "cs"},
      {{nullptr, nullptr, "sk_SK", "en_US"}, "sk"},
      {{nullptr, "en_US", "sk_SK", "sk_SK"}, "en"},
      {{"sk:en", nullptr, nullptr, "en_US.UTF-8"}, "sk"},
      {{"sk", nullptr, nullptr, "C"}, ""},
      {{nullptr, "", "", ""}, ""},
  };
  for (const auto& c : cases) {
    // Each case sets or unsets all four variables, so nothing is left over from the case before.
    for (size_t i = 0; i < std::size(names); ++i) {
      if (c.values[i] != nullptr) {
        setenv(names[i], c.values[i], 1);
      } else {
        unsetenv(names[i]);
      }
    }
    // An EXPECT lets the test run on after a mismatch, so the environment is still restored below.
    EXPECT_EQ(platform::SystemLanguage(), c.language) << c.language;
  }
  for (size_t i = 0; i < std::size(names); ++i) {
    if (saved[i]) {
      setenv(names[i], saved[i]->c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

}  // namespace
