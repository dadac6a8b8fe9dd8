// Writes the manual page from its template, with the OPTIONS section made from the command line's own table.
#include <fstream>
#include <iostream>
#include <string>

#include "platform/sdl/command_line.h"

namespace {

// The template's line that the options take the place of.
constexpr const char* OPTIONS_MARK = ".\\\" the options go here";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: durnavel_manual_page <template> <manual page>\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::ofstream out(argv[2]);
  bool marked = false;
  for (std::string line; std::getline(in, line);) {
    if (line == OPTIONS_MARK) {
      platform::PrintManualOptions(out);
      marked = true;
    } else {
      out << line << '\n';
    }
  }
  if (!in.eof() || !marked || !out.flush()) {
    std::cerr << "durnavel_manual_page: cannot make " << argv[2] << " from " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
