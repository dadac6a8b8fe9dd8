// Fits a message box's text to the screen, as Windows does by wrapping: SDL's boxes neither wrap nor limit their size.
#pragma once

#include <string>
#include <string_view>

namespace platform {

constexpr size_t MESSAGE_BOX_LINE_LENGTH = 100;  // characters
constexpr size_t MESSAGE_BOX_LINES = 40;

// Wraps UTF-8 text at spaces (or inside words longer than a line) and cuts it after the last line that fits, marking
// the cut with an ellipsis line.
std::string FitMessageBoxText(std::string_view utf8);

}  // namespace platform
