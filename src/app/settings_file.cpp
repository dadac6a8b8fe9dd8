// Reading and writing the settings file through a table of the settings it keeps.
#include "app/settings_file.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <strings.h>

#include "audio/sound_player.h"
#include "match/match.h"
#include "match/match_view.h"
#include "platform/services.h"
#include "text/language.h"

namespace {

// A file this big is not one the game wrote; its start is still read.
constexpr size_t LARGEST_FILE_BYTES = 64 * 1024;
// Longest piece of the player's text quoted in a note; Shown marks anything longer with "...".
constexpr size_t SHOWN_TEXT_BYTES = 40;

// One spelling of a value: Parse goes from word to value, WriteValue from value to word.
struct SettingWord {
  const char* word;
  int32_t value;
};

// Where a setting lives, and how its value is written: by name, or as a number from low to high.
struct Setting {
  const char* key;
  // Null for a Held setting, whose get and set ignore it; otherwise the address of the variable,
  // which must outlive the table.
  void* place;
  int32_t (*get)(const void* place);
  void (*set)(void* place, int32_t value);
  // Empty marks a number. When there are words, Parse accepts nothing else and never looks at low
  // and high.
  std::span<const SettingWord> words;
  // Both bounds are themselves allowed values.
  int32_t low = 0;
  int32_t high = 0;
};

// The type of the variable is lost in the void pointer, so T must be exactly the type whose
// address is in place. Words and Number ensure this by taking both from the same argument.
template <typename T>
int32_t Get(const void* place) {
  return static_cast<int32_t>(*static_cast<const T*>(place));
}

template <typename T>
void Set(void* place, int32_t value) {
  *static_cast<T*>(place) = static_cast<T>(value);
}

constexpr SettingWord ON_OFF[] = {{"on", 1}, {"off", 0}};
// The value is the cell size itself, so finer detail is a smaller number. A cell size added to the
// game needs a word here, or the file could not be read back to it.
constexpr SettingWord DETAIL_WORDS[] = {{"low", 10}, {"medium", 5}, {"good", 2}, {"high", 1}};
constexpr SettingWord NETWORK_VIEW_WORDS[] = {{"both", 0}, {"own", 1}};
// The codes double as the file's words, and each value is the code's index, which Set casts to
// Language.
constexpr SettingWord LANGUAGE_WORDS[] = {{TEXT_LANGUAGE_CODES[0], 0}, {TEXT_LANGUAGE_CODES[1], 1}};
static_assert(std::size(LANGUAGE_WORDS) == LANGUAGE_COUNT, "a word for every language");
constexpr SettingWord SCALING_WORDS[] = {{SCALING_NAMES[0], 0}, {SCALING_NAMES[1], 1}, {SCALING_NAMES[2], 2}};
static_assert(std::size(SCALING_WORDS) == std::size(SCALING_NAMES), "a word for every scaling");

// Keeps only a view of the words, so the array passed in must have static lifetime, as the
// constexpr tables above do.
template <typename T>
Setting Words(const char* key, T& place, std::span<const SettingWord> words) {
  return {key, &place, Get<T>, Set<T>, words};
}

template <typename T>
Setting Number(const char* key, T& place, int32_t low, int32_t high) {
  return {key, &place, Get<T>, Set<T>, {}, low, high};
}

// A setting the platform holds, as it paces the frames and shows the picture: reached through its calls.
template <int (*GET)(), void (*SET)(int)>
Setting Held(const char* key, std::span<const SettingWord> words, int32_t low = 0, int32_t high = 0) {
  // GET and SET are template arguments, so these lambdas need no capture and fit the same plain
  // function pointers as Get and Set.
  return {key, nullptr, [](const void*) { return static_cast<int32_t>(GET()); },
          [](void*, int32_t value) { SET(value); }, words, low, high};
}

// In the order the file lists them.
const Setting SETTINGS[] = {
    Words("language", gLanguage, LANGUAGE_WORDS),
    Words("sound", gSoundPlayer.soundOn, ON_OFF),
    Words("music", gSoundPlayer.musicOn, ON_OFF),
    Number("effects-volume", gSoundPlayer.effectsVolume, 0, VOLUME_STEP_MAX),
    Number("music-volume", gSoundPlayer.musicVolume, 0, VOLUME_STEP_MAX),
    Words("detail", gMatch.cellSize, DETAIL_WORDS),
    Number("wins", gMatch.winsNeeded, 1, MAX_WINS_NEEDED),
    Words("forts", gMatch.destructibleForts, ON_OFF),
    Held<FrameCap, SetFrameCap>("fps", {}, FRAME_CAP_NONE, FRAME_CAP_LARGEST),
    Held<CurrentScaling, ChooseScaling>("scaling", SCALING_WORDS),
    Held<CurrentWindowScale, ChooseWindowScale>("scale", {}, 0, LARGEST_WINDOW_SCALE),
    Words("network-view", gOwnNetworkView, NETWORK_VIEW_WORDS),
};

// Returns a view into the caller's text, not a copy. Stripping '\r' lets files with Windows line
// ends work, since ReadSettingsText cuts at '\n' alone.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A piece of a line, safe and short enough for a note on a terminal.
std::string Shown(std::string_view text) {
  std::string shown;
  // The cast matters: isprint is undefined for a negative char, which bytes above 127 can be.
  for (const char c : text.substr(0, SHOWN_TEXT_BYTES)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  return text.size() > SHOWN_TEXT_BYTES ? shown + "..." : shown;
}

// False means the text is refused; value may have been overwritten even then, so callers must use
// it only on true.
bool Parse(const Setting& setting, std::string_view text, int32_t& value) {
  if (setting.words.empty()) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters: "7x" parses as 7 but stops early. For a volume
    // from 0 to 10, "11" parses fully and fails the range.
    return error == std::errc() && end == text.data() + text.size() && value >= setting.low && value <= setting.high;
  }
  for (const SettingWord& word : setting.words) {
    // The text is a slice with no terminator, so its size bounds the comparison. Equal sizes are
    // required first, or "o" would match "on" as a prefix. Case is ignored: "ON" is 1.
    if (text.size() == std::string_view(word.word).size() &&
        strncasecmp(text.data(), word.word, text.size()) == 0) {
      value = word.value;
      return true;
    }
  }
  return false;
}

void Note(const std::string& file, int line, const std::string& what) {
  std::fprintf(stderr, "durnavel: %s:%d: %s; the line is skipped\n", file.c_str(), line, what.c_str());
}

// Applies a line as soon as it is read, so when a key appears twice the later usable line wins.
void ReadLine(std::string_view line, const std::string& file, int number) {
  line = Trim(line);
  if (line.empty() || line.front() == '#' || line.front() == ';') return;
  // Only the first '=' divides the line; a further one stays in the value.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return Note(file, number, "\"" + Shown(line) + "\" is not \"key = value\"");
  const std::string_view key = Trim(line.substr(0, equals));
  const std::string_view text = Trim(line.substr(equals + 1));
  for (const Setting& setting : SETTINGS) {
    if (key.size() != std::strlen(setting.key) || strncasecmp(key.data(), setting.key, key.size()) != 0) continue;
    int32_t value = 0;
    // Parsing goes into a local, so a refused value leaves the setting as it was.
    if (!Parse(setting, text, value)) {
      return Note(file, number, "\"" + Shown(text) + "\" is not a value of " + setting.key);
    }
    setting.set(setting.place, value);
    return;
  }
  Note(file, number, "there is no setting \"" + Shown(key) + "\"");
}

// Number settings have no words and fall through to the digits: a cell size of 5 becomes "medium",
// a volume of 7 becomes "7".
void WriteValue(std::string& text, const Setting& setting) {
  const int32_t value = setting.get(setting.place);
  for (const SettingWord& word : setting.words) {
    if (word.value == value) {
      text += word.word;
      return;
    }
  }
  text += std::to_string(value);
}

}  // namespace

// Blank and comment lines are counted too, so the number in a note matches what an editor shows.
void ReadSettingsText(std::string_view text, const std::string& file) {
  int number = 1;
  for (size_t start = 0; start < text.size(); ++number) {
    // A last line without '\n' makes find return npos, which the minimum turns into the end of the
    // text. For "a\nb" the ends are 1 and 3, and start goes 0, 2, 4, which stops the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    ReadLine(text.substr(start, end - start), file, number);
    start = end + 1;
  }
}

// Writes the form ReadLine accepts; the heading starts with '#' so that it is skipped on reading.
std::string SettingsText() {
  std::string text = "# Durnavel's settings, written when the game ends. A line it cannot use is skipped.\n";
  for (const Setting& setting : SETTINGS) {
    text += setting.key;
    text += " = ";
    WriteValue(text, setting);
    text += '\n';
  }
  return text;
}

// Later sources overwrite earlier ones, so the order of the steps is the order of precedence:
// system language, file, command line.
void LoadSettings() {
  gLanguage = LanguageForSystem(GameSystemLanguage());
  const std::string file = ResolveGamePath(SETTINGS_FILE);
  if (FILE* stream = OpenGameFile(SETTINGS_FILE, "rb")) {
    // One byte more than the limit, so that a file of exactly 65536 bytes can be told from a
    // longer one.
    std::string text(LARGEST_FILE_BYTES + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), stream));
    std::fclose(stream);
    if (text.size() > LARGEST_FILE_BYTES) {
      std::fprintf(stderr, "durnavel: %s: longer than %zu bytes; only its start is read\n", file.c_str(),
                   LARGEST_FILE_BYTES);
      // The last line may be cut anywhere.
      text.resize(text.rfind('\n', LARGEST_FILE_BYTES) == std::string::npos ? 0 : text.rfind('\n', LARGEST_FILE_BYTES));
    }
    ReadSettingsText(text, file);
  }
  // Tested after the file so that the option wins. It changes gLanguage itself, so SettingsText
  // would write the language asked for.
  if (const std::optional<Language> asked = LanguageOfCode(GameLanguageOption())) gLanguage = *asked;
  if (const std::optional<int> asked = GameFrameCapOption()) SetFrameCap(*asked);
  if (const std::optional<int> asked = GameScalingOption()) ChooseScaling(*asked);
  if (const std::optional<int> asked = GameWindowScaleOption()) ChooseWindowScale(*asked);
  if (GameOwnViewOption()) gOwnNetworkView = 1;
}

// The text is complete in memory before the file is touched, and the result of SaveGameFile is
// passed on directly, which leaves errno for the caller's report.
bool SaveSettings() {
  const std::string text = SettingsText();
  return SaveGameFile(SETTINGS_FILE, text.data(), text.size());
}
