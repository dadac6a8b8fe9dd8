// The translation compiler: a complete pair of files becomes the table, and each kind of mistake stops the build with
// the file, the line and the text it concerns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/harness.h"

namespace {

namespace fs = std::filesystem;

// Runs the built text_table tool as a separate process on two small .po files and judges it by its
// exit status and its output. Entry builds one record; Compile puts HEADER in front of the
// records, writes both files, runs the tool and hands back the status with either the table or the
// error text, which the tests search for expected fragments. Calls of Compile within one test
// share the fixture's temporary folder, so each call first removes the previous table.
const fs::path TOOL = fs::path(DURNAVEL_BINARY_DIR) / "tools" / "text_table" / "text_table";

const std::string HEADER =
    "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
    "# the desktop entry's\nmsgid \"Tank Duel\"\nmsgstr \"Tankovy duel\"\n\n";

std::string Entry(const std::string& name, const std::string& text) {
  return "msgctxt \"" + name + "\"\nmsgid \"" + name + "\"\nmsgstr \"" + text + "\"\n\n";
}

class TextTableTest : public testing::Test {
 protected:
  struct Result {
    int status;
    std::string output;  // the table, or what the tool said
  };

  Result Compile(const std::string& slovak, const std::string& english) {
    // The unnamed streams are destroyed at the end of their statements, which flushes and closes
    // both files before the tool reads them.
    std::ofstream(folder_ / "sk.po") << HEADER << slovak;
    std::ofstream(folder_ / "en.po") << HEADER << english;
    const fs::path table = folder_ / "table.h";
    // Without this, a table left by an earlier call could pass for the output of a failed one.
    fs::remove(table);
    const std::string command = TOOL.string() + " " + table.string() + " sk=" + (folder_ / "sk.po").string() +
                                " en=" + (folder_ / "en.po").string() + " 2>" + (folder_ / "said.txt").string();
    const int status = std::system(command.c_str());
    const harness::Bytes bytes = harness::ReadBytes(status == 0 ? table : folder_ / "said.txt");
    return {status, std::string(bytes.begin(), bytes.end())};
  }

  fs::path folder_ = harness::MakeTempDirectory("durnavel-po");
  ~TextTableTest() override { fs::remove_all(folder_); }
};

TEST_F(TextTableTest, BothLanguagesOfEveryTextGoIntoTheTableInCodePage1250) {
  // The Slovak file starts with MenuQuit and the English one with BoxNoMemory; the enum expected
  // below keeps the Slovak order. The UTF-8 bytes C3 A4 must come out as the single byte E4, and
  // C3 9D as DD, with the literal closed after each escape because a C++ hex escape takes in all
  // hex digits that follow it.
  const Result result = Compile(Entry("MenuQuit", "Koniec") + Entry("BoxNoMemory", "Nedostatok pam\xC3\xA4te!") +
                                    "#, c-format\n" + Entry("OverlayFrameRate", "FPS je <%d> \\\"x\\\"") +
                                    Entry("PictureTitle", "V\xC3\x9DSLEDKY"),
                                Entry("BoxNoMemory", "Not enough memory!") + Entry("MenuQuit", "Quit") +
                                    Entry("OverlayFrameRate", "FPS <%d>") + Entry("PictureTitle", "RESULTS"));
  ASSERT_EQ(result.status, 0) << result.output;
  for (const char* part : {"enum class Text : uint16_t {\n  MenuQuit,\n  BoxNoMemory,\n  OverlayFrameRate,\n"
                           "  PictureTitle,\n};",
                           "TEXT_COUNT = 4;", "TEXT_LANGUAGE_CODES[TEXT_LANGUAGE_COUNT] = {\"sk\", \"en\"};",
                           "\"Nedostatok pam\\xE4\" \"te!\"", "\"FPS je <%d> \\\"x\\\"\"", "\"Quit\"",
                           "\"V\\xDD\" \"SLEDKY\""}) {
    EXPECT_NE(result.output.find(part), std::string::npos) << part << "\n" << result.output;
  }
  // The header's entry has no msgctxt. "Tank" begins both its msgid and its translation, so one
  // search covers both.
  EXPECT_EQ(result.output.find("Tank"), std::string::npos) << "the desktop entry's texts are not the game's";
}

TEST_F(TextTableTest, EachMistakeStopsTheBuildAndSaysWhere) {
  const std::string quit = Entry("MenuQuit", "Koniec");
  const struct {
    std::string slovak;
    std::string english;
    const char* said;
  } cases[] = {
      {quit + Entry("MenuNew", "Nova"), Entry("MenuQuit", "Quit"), "en.po: MenuNew is missing"},
      {quit, Entry("MenuQuit", "Quit") + Entry("MenuNew", "New"), "en.po:13: MenuNew is not in"},
      {quit, Entry("MenuQuit", ""), "en.po:9: MenuQuit has no translation"},
      {quit + quit, Entry("MenuQuit", "Quit"), "sk.po:13: MenuQuit is there twice"},
      {quit, "#, fuzzy\n" + Entry("MenuQuit", "Quit"), "en.po:10: MenuQuit is marked fuzzy"},
      {Entry("menu quit", "Koniec"), Entry("menu quit", "Quit"), "is not a text's name"},
      {Entry("MenuQuit", "Koniec \xC3\xA1"), Entry("MenuQuit", "Quit"), "drawn by the font"},
      {Entry("BoxQuit", "\xE4\xB8\xAD"), Entry("BoxQuit", "Quit"), "code page 1250 lacks"},
      {Entry("BoxQuit", "\xE4"), Entry("BoxQuit", "Quit"), "is not UTF-8"},
      {"msgctxt \"MenuQuit\"\nmsgid \"Quit\nmsgstr \"Koniec\"\n", Entry("MenuQuit", "Quit"), "unterminated"},
      {"msgctxt \"MenuQuit\"\nmsgid \"Quit\"\nmsgid_plural \"Quits\"\nmsgstr[0] \"K\"\n", Entry("MenuQuit", "Quit"),
       "\"msgid_plural\" is not supported"},
      {Entry("MenuQuit", "Ko\\x41"), Entry("MenuQuit", "Quit"), "unsupported escape"},
  };
  for (const auto& c : cases) {
    const Result result = Compile(c.slovak, c.english);
    EXPECT_NE(result.status, 0) << c.said;
    EXPECT_NE(result.output.find(c.said), std::string::npos) << c.said << "\n" << result.output;
    EXPECT_FALSE(fs::exists(folder_ / "table.h")) << c.said;
  }
}

}  // namespace
