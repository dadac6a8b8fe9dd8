// Code page 1250 to UTF-8 and back, checked against the C library's own converter.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "platform/sdl/code_page_1250.h"

namespace {

using platform::Cp1250ToUtf8;
using platform::Utf8ToCp1250;

// The C library's conversion of one byte; "" where it knows no character.
std::string LibraryUtf8Of(char byte) {
  iconv_t converter = iconv_open("UTF-8", "CP1250");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
  char input[1] = {byte};
  char output[8] = {};
  char* in = input;
  char* out = output;
  size_t inLeft = 1;
  size_t outLeft = sizeof(output);
  const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  return result == static_cast<size_t>(-1) ? std::string() : std::string(output, sizeof(output) - outLeft);
}

TEST(CodePage1250, SlovakLettersConvertBothWays) {
  const std::pair<const char*, const char*> letters[] = {
      {"\xE1", "á"}, {"\xE4", "ä"}, {"\xE8", "č"}, {"\xEF", "ď"}, {"\xE9", "é"}, {"\xED", "í"},
      {"\xE5", "ĺ"}, {"\xBE", "ľ"}, {"\xF2", "ň"}, {"\xF3", "ó"}, {"\xF4", "ô"}, {"\xE0", "ŕ"},
      {"\x9A", "š"}, {"\x9D", "ť"}, {"\xFA", "ú"}, {"\xFD", "ý"}, {"\x9E", "ž"}, {"\xC1", "Á"},
      {"\xC8", "Č"}, {"\xCF", "Ď"}, {"\xBC", "Ľ"}, {"\xD2", "Ň"}, {"\x8A", "Š"}, {"\x8D", "Ť"},
      {"\x8E", "Ž"},
  };
  for (const auto& [cp1250, utf8] : letters) {
    EXPECT_EQ(Cp1250ToUtf8(cp1250), utf8);
    EXPECT_EQ(Utf8ToCp1250(utf8), cp1250);
  }
  EXPECT_EQ(Cp1250ToUtf8("Zlyhala inicializ\xE1" "cia !"), "Zlyhala inicializácia !");
  EXPECT_EQ(Cp1250ToUtf8(" Chcete Window m\xF3" "d ? "), " Chcete Window mód ? ");
}

TEST(CodePage1250, EveryUpperByteMatchesTheLibraryAndComesBack) {
  for (int value = 0x80; value <= 0xFF; ++value) {
    const std::string byte(1, static_cast<char>(value));
    const std::string library = LibraryUtf8Of(byte[0]);
    if (library.empty()) {
      EXPECT_EQ(Cp1250ToUtf8(byte), "\xEF\xBF\xBD") << value;  // undefined: U+FFFD, which has no byte
      EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(byte)), "") << value;
      continue;
    }
    EXPECT_EQ(Cp1250ToUtf8(byte), library) << value;
    EXPECT_EQ(Utf8ToCp1250(library), byte) << value;
  }
}

TEST(CodePage1250, CharactersOutsideThePageAndBrokenUtf8AreDropped) {
  EXPECT_EQ(Utf8ToCp1250("a\xF0\x9F\x98\x80" "b\xE4\xB8\xAD" "c"), "abc");  // emoji, CJK
  EXPECT_EQ(Utf8ToCp1250("a\xC3" "b\x80" "c\xE1\x88"), "abc");               // cut and stray sequences
  // Overlong forms (of NUL, DEL, "A" and "á"), surrogate halves and values beyond Unicode.
  EXPECT_EQ(Utf8ToCp1250("a\xC0\x80" "b\xC1\xBF" "c\xE0\x81\x81" "d\xE0\x83\xA1" "e\xF0\x80\x81\x81" "f"),
            "abcdef");
  EXPECT_EQ(Utf8ToCp1250("a\xED\xA0\x80" "b\xED\xBF\xBF" "c\xF4\x90\x80\x80" "d"), "abcd");
  const std::string longText(100000, '\xE1');
  EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(longText)), longText);
}

}  // namespace
