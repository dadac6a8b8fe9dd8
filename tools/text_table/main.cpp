// Turns the translations (one .po file per language) into the table of texts the game is compiled with.
//
// Usage: text_table OUTPUT CODE=FILE...  The first language's file gives the order of the texts. Every entry with a
// message context is a game text named by that context; entries without one belong to the desktop entry and are
// skipped. Every language must translate every text, so a missing or fuzzy translation stops the build, and so does a
// letter the text's destination cannot show.
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/code_page_1250.h"

namespace {

// Texts named so go to the system's message boxes, or are painted into pictures by the data generator with its own
// fonts; all others are drawn with the game's bitmap font.
constexpr const char* BOX_PREFIX = "Box";
constexpr const char* PICTURE_PREFIX = "Picture";

struct Entry {
  std::string id;  // the message context
  std::string text;
  int line = 0;
};

struct Language {
  std::string code;
  std::string path;
  std::vector<Entry> entries;
};

[[noreturn]] void Fail(const std::string& where, const std::string& reason) {
  std::fprintf(stderr, "text_table: %s: %s\n", where.c_str(), reason.c_str());
  std::exit(1);
}

bool IsIdentifier(const std::string& text) {
  if (text.empty() || !std::isupper(static_cast<unsigned char>(text[0]))) return false;
  for (const char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The bytes of one quoted po string, its C escapes resolved. `at` is just past the opening quote.
std::string Unquote(const std::string& line, size_t at, const std::string& where) {
  std::string bytes;
  while (at < line.size() && line[at] != '"') {
    char c = line[at++];
    if (c == '\\') {
      if (at >= line.size()) break;
      c = line[at++];
      switch (c) {
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        case 'r': c = '\r'; break;
        case '\\': case '"': break;
        default: Fail(where, std::string("unsupported escape \\") + c);
      }
    }
    bytes += c;
  }
  if (at >= line.size()) Fail(where, "unterminated string");
  for (++at; at < line.size(); ++at) {
    if (!std::isspace(static_cast<unsigned char>(line[at]))) Fail(where, "text after the closing quote");
  }
  return bytes;
}

std::vector<Entry> ReadEntries(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot be read");
  std::vector<Entry> entries;
  struct Pending {
    bool hasContext = false, hasId = false, hasText = false, fuzzy = false;
    std::string context, id, text;
    int line = 0;
  } pending;
  std::string* field = nullptr;
  const auto finish = [&]() {
    if (pending.hasContext && pending.hasText) {
      const std::string where = path + ":" + std::to_string(pending.line);
      if (!IsIdentifier(pending.context)) Fail(where, "the context \"" + pending.context + "\" is not a text's name");
      if (pending.fuzzy) Fail(where, pending.context + " is marked fuzzy");
      if (pending.text.empty()) Fail(where, pending.context + " has no translation");
      // The game's texts are code page 1250, as the system's message boxes take them.
      const std::string text = platform::Utf8ToCp1250(pending.text);
      if (platform::Cp1250ToUtf8(text) != pending.text) {
        Fail(where, pending.context + " is not UTF-8 or has a letter code page 1250 lacks");
      }
      if (!pending.context.starts_with(BOX_PREFIX) && !pending.context.starts_with(PICTURE_PREFIX)) {
        for (const unsigned char c : text) {
          if (c < 0x20 || c > 0x7E) Fail(where, pending.context + " is drawn by the font, which has only printable ASCII");
        }
      }
      entries.push_back({pending.context, text, pending.line});
    }
    pending = {};
    field = nullptr;
  };
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path + ":" + std::to_string(number);
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    if (line.compare(start, 2, "#,") == 0 && line.find("fuzzy") != std::string::npos) {
      if (pending.hasText) finish();
      pending.fuzzy = true;
      continue;
    }
    if (line[start] == '#') continue;
    if (line[start] == '"') {
      if (field == nullptr) Fail(where, "a string outside any entry");
      *field += Unquote(line, start + 1, where);
      continue;
    }
    const size_t space = line.find_first_of(" \t", start);
    const std::string keyword = line.substr(start, space - start);
    const size_t quote = space == std::string::npos ? std::string::npos : line.find('"', space);
    if (quote == std::string::npos) Fail(where, "a keyword without its string");
    if (keyword == "msgctxt") {
      if (pending.hasText || pending.hasContext || pending.hasId) finish();
      pending.hasContext = true;
      pending.line = number;
      field = &pending.context;
    } else if (keyword == "msgid") {
      if (pending.hasText || pending.hasId) finish();
      pending.hasId = true;
      if (pending.line == 0) pending.line = number;
      field = &pending.id;
    } else if (keyword == "msgstr") {
      if (!pending.hasId) Fail(where, "msgstr without msgid");
      pending.hasText = true;
      field = &pending.text;
    } else {
      Fail(where, "\"" + keyword + "\" is not supported here");
    }
    *field = Unquote(line, quote + 1, where);
  }
  finish();
  return entries;
}

// A C string literal for the bytes; a hex escape ends its literal, so a following hex digit is not swallowed.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (const unsigned char c : bytes) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X\" \"", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) Fail("usage", "text_table OUTPUT CODE=FILE...");
  std::vector<Language> languages;
  for (int arg = 2; arg < argc; ++arg) {
    const std::string given = argv[arg];
    const size_t equals = given.find('=');
    if (equals == std::string::npos) Fail(given, "expected CODE=FILE");
    languages.push_back({given.substr(0, equals), given.substr(equals + 1), ReadEntries(given.substr(equals + 1))});
  }

  const std::vector<Entry>& order = languages.front().entries;
  std::vector<std::map<std::string, const Entry*>> byId(languages.size());
  for (size_t l = 0; l < languages.size(); ++l) {
    for (const Entry& entry : languages[l].entries) {
      if (!byId[l].emplace(entry.id, &entry).second) {
        Fail(languages[l].path + ":" + std::to_string(entry.line), entry.id + " is there twice");
      }
    }
    for (const Entry& entry : order) {
      if (!byId[l].count(entry.id)) Fail(languages[l].path, entry.id + " is missing");
    }
    if (byId[l].size() != order.size()) {
      for (const Entry& entry : languages[l].entries) {
        if (!byId[0].count(entry.id)) {
          Fail(languages[l].path + ":" + std::to_string(entry.line),
               entry.id + " is not in " + languages.front().path);
        }
      }
    }
  }

  std::ostringstream out;
  out << "// Made by tools/text_table from";
  for (const Language& language : languages) out << ' ' << language.path.substr(language.path.rfind('/') + 1);
  out << "; edit those instead.\n#pragma once\n\n#include <cstdint>\n\n";
  out << "enum class Text : uint16_t {\n";
  for (const Entry& entry : order) out << "  " << entry.id << ",\n";
  out << "};\n\nconstexpr int TEXT_COUNT = " << order.size() << ";\n";
  out << "constexpr int TEXT_LANGUAGE_COUNT = " << languages.size() << ";\n\n";
  out << "constexpr const char* TEXT_LANGUAGE_CODES[TEXT_LANGUAGE_COUNT] = {";
  for (size_t l = 0; l < languages.size(); ++l) out << (l ? ", " : "") << Literal(languages[l].code);
  out << "};\n\n// By language, then by Text.\nconstexpr const char* TEXT_TABLE[TEXT_LANGUAGE_COUNT][TEXT_COUNT] = {\n";
  for (size_t l = 0; l < languages.size(); ++l) {
    out << "    {\n";
    for (const Entry& entry : order) out << "        " << Literal(byId[l][entry.id]->text) << ",\n";
    out << "    },\n";
  }
  out << "};\n";

  // Unchanged output keeps its time stamp, so nothing recompiles.
  const std::string path = argv[1];
  std::ifstream existing(path, std::ios::binary);
  std::stringstream old;
  old << existing.rdbuf();
  if (existing && old.str() == out.str()) return 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out.str();
  if (!file.good()) Fail(path, "cannot be written");
  return 0;
}
