// Wraps and cuts message box text so the box fits the screen and stays within what X can allocate.
#include "platform/sdl/message_box_text.h"

#include <vector>

namespace {

constexpr const char* CUT_MARK = "\xE2\x80\xA6";  // U+2026 horizontal ellipsis

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Splits one line into pieces of at most MESSAGE_BOX_LINE_LENGTH characters, preferring to break at a space.
void WrapLine(std::string_view line, std::vector<std::string>& out) {
  while (true) {
    size_t characters = 0;
    size_t end = 0;
    size_t lastSpace = std::string_view::npos;
    while (end < line.size() && characters < platform::MESSAGE_BOX_LINE_LENGTH) {
      if (line[end] == ' ') lastSpace = end;
      ++end;
      while (end < line.size() && IsContinuationByte(line[end])) ++end;
      ++characters;
    }
    if (end >= line.size()) {
      out.emplace_back(line);
      return;
    }
    const bool breakAtSpace = lastSpace != std::string_view::npos && lastSpace > 0;
    out.emplace_back(line.substr(0, breakAtSpace ? lastSpace : end));
    line.remove_prefix(breakAtSpace ? lastSpace + 1 : end);
  }
}

}  // namespace

namespace platform {

std::string FitMessageBoxText(std::string_view utf8) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= utf8.size() && lines.size() <= MESSAGE_BOX_LINES) {
    const size_t end = std::min(utf8.find('\n', start), utf8.size());
    WrapLine(utf8.substr(start, end - start), lines);
    start = end + 1;
  }
  const bool cut = lines.size() > MESSAGE_BOX_LINES;
  if (cut) lines.resize(MESSAGE_BOX_LINES - 1);
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  if (cut) text += std::string("\n") + CUT_MARK;
  return text;
}

}  // namespace platform
