// Code page 1250 <-> UTF-8 through a table of the upper 128 code points.
#include "platform/sdl/code_page_1250.h"

#include <array>
#include <cstdint>

namespace {

constexpr char32_t UNDEFINED = 0;
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr unsigned FIRST_UPPER_BYTE = 0x80;

// Unicode code points of bytes 0x80 to 0xFF; 0 where the code page defines no character.
constexpr std::array<char32_t, 128> UPPER_HALF = {
    0x20AC, UNDEFINED, 0x201A, UNDEFINED, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    UNDEFINED, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,     // 0x88
    UNDEFINED, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,     // 0x90
    UNDEFINED, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,     // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,        // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,        // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,        // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,        // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,        // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,        // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,        // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,        // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,        // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,        // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,        // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,        // 0xF8
};

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot start one.
size_t SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// Decodes the sequence at text[at] and returns its length; 0 when it is malformed.
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& codePoint) {
  const auto lead = static_cast<uint8_t>(text[at]);
  const size_t length = SequenceLength(lead);
  if (length == 0 || at + length > text.size()) return 0;
  static constexpr uint8_t LEAD_MASKS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  codePoint = lead & LEAD_MASKS[length];
  for (size_t i = 1; i < length; ++i) {
    const auto continuation = static_cast<uint8_t>(text[at + i]);
    if ((continuation & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (continuation & 0x3F);
  }
  // A longer form than the character needs, a surrogate half or a value beyond Unicode is malformed too.
  static constexpr char32_t SHORTEST_FORM[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < SHORTEST_FORM[length] || surrogate || codePoint > 0x10FFFF) return 0;
  return length;
}

}  // namespace

namespace platform {

std::string Cp1250ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char byte : text) {
    const auto value = static_cast<uint8_t>(byte);
    if (value < FIRST_UPPER_BYTE) {
      out += byte;
      continue;
    }
    const char32_t codePoint = UPPER_HALF[value - FIRST_UPPER_BYTE];
    AppendUtf8(out, codePoint == UNDEFINED ? REPLACEMENT_CHARACTER : codePoint);
  }
  return out;
}

std::string Utf8ToCp1250(std::string_view text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    char32_t codePoint = 0;
    const size_t length = DecodeUtf8(text, at, codePoint);
    if (length == 0) {
      ++at;
      continue;
    }
    at += length;
    if (codePoint < FIRST_UPPER_BYTE) {
      out += static_cast<char>(codePoint);
      continue;
    }
    for (size_t i = 0; i < UPPER_HALF.size(); ++i) {
      if (UPPER_HALF[i] == codePoint) {
        out += static_cast<char>(FIRST_UPPER_BYTE + i);
        break;
      }
    }
  }
  return out;
}

}  // namespace platform
