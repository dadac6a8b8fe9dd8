// The tick count, message boxes, save faults and languages the game meets, or what tests and the command line set
// instead.
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "platform/scripted_services.h"
#include "platform/services.h"
#include "platform/test_hooks.h"

namespace {

constexpr UINT BUTTONS_MASK = 0x0000000F;
constexpr int NO_BOX_SHOWN = 0;

bool gManualTicks = false;
// Read by GameTickCount only while gManualTicks is true.
uint32_t gManualNow = 0;

std::optional<std::deque<int>> gScriptedAnswers;
std::optional<int> gPresetQuestionAnswer;
std::vector<platform_test::MessageBoxRecord> gBoxLog;
// A step without an entry has no fault; SaveFaultAt reads that as None.
std::map<platform_test::SaveStep, platform_test::SaveFault> gSaveFaults;
// Without a value the backend is asked for the language; an empty string is a value and is
// reported as it is.
std::optional<std::string> gSystemLanguage;
std::string gLanguageOption;
std::optional<int> gFrameCapOption;
std::optional<int> gScalingOption;
std::optional<int> gWindowScaleOption;
bool gOwnViewOption = false;
// What tests meet unless they say otherwise: the system the game was first made for.
constexpr const char* TEST_SYSTEM_LANGUAGE = "sk";
// Made at its first use, as the Windows build presets it while the program's static objects are still being made.
NetworkRequest& PresetRequest() {
  static NetworkRequest request;
  return request;
}

// Only the button bits are compared, so an icon added to the type does not hide a question.
bool IsQuestion(UINT type) { return (type & BUTTONS_MASK) == MB_YESNO; }

int NextScriptedAnswer() {
  // A script that has run out gives 0 instead of falling back to a real box, which would block a
  // test.
  if (gScriptedAnswers->empty()) return NO_BOX_SHOWN;
  const int answer = gScriptedAnswers->front();
  gScriptedAnswers->pop_front();
  return answer;
}

}  // namespace

DWORD GameTickCount() { return gManualTicks ? gManualNow : GetTickCount(); }

int GameMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const char* shownText = text != nullptr ? text : "";
  int answer;
  if (gPresetQuestionAnswer && IsQuestion(type)) {
    // Reading the preset also clears it, so it answers one question. It goes before the script,
    // whose answers stay in the queue for later boxes.
    answer = *std::exchange(gPresetQuestionAnswer, std::nullopt);
  } else {
    answer = gScriptedAnswers ? NextScriptedAnswer() : MessageBoxA(owner, shownText, caption, type);
  }
  // Preset, scripted and real answers are all logged here, in the order they were given, with null
  // texts as empty ones.
  gBoxLog.push_back({shownText, caption != nullptr ? caption : "", type, answer, std::chrono::steady_clock::now()});
  return answer;
}

std::string GameSystemLanguage() { return gSystemLanguage ? *gSystemLanguage : platform::SystemLanguage(); }

std::string GameLanguageOption() { return gLanguageOption; }

std::optional<int> GameFrameCapOption() { return gFrameCapOption; }

std::optional<int> GameScalingOption() { return gScalingOption; }

std::optional<int> GameWindowScaleOption() { return gWindowScaleOption; }

bool GameOwnViewOption() { return gOwnViewOption; }

// Hands the request out once: the stored mode goes back to None, so a second call starts no
// network game. The other fields stay until the next preset or reset.
NetworkRequest TakeNetworkRequest() {
  NetworkRequest taken = PresetRequest();
  PresetRequest().mode = NetworkRequest::Mode::None;
  return taken;
}

namespace platform {

bool TicksAreManual() { return gManualTicks; }

void PresetNetworkRequest(const NetworkRequest& request) { PresetRequest() = request; }

void ResetScriptedServices() {
  PresetRequest() = NetworkRequest{};
  platform_test::UseSystemTicks();
  SetFrameCap(FRAME_CAP_TICKS);
  gScriptedAnswers.reset();
  gPresetQuestionAnswer.reset();
  gBoxLog.clear();
  gSaveFaults.clear();
  // Set rather than reset: without a value GameSystemLanguage would ask the real system, and
  // results would depend on the machine's locale.
  gSystemLanguage = TEST_SYSTEM_LANGUAGE;
  gLanguageOption.clear();
  gFrameCapOption.reset();
  gScalingOption.reset();
  gWindowScaleOption.reset();
  gOwnViewOption = false;
}

void PresetLanguageOption(const std::string& code) { gLanguageOption = code; }

void PresetFrameCapOption(std::optional<int> framesPerSecond) { gFrameCapOption = framesPerSecond; }

void PresetPictureOptions(std::optional<int> scaling, std::optional<int> windowScale) {
  gScalingOption = scaling;
  gWindowScaleOption = windowScale;
}
void PresetOwnViewOption(bool ownView) { gOwnViewOption = ownView; }

void PresetNextQuestion(int answer) { gPresetQuestionAnswer = answer; }

platform_test::SaveFault SaveFaultAt(platform_test::SaveStep step) {
  // Uses find because operator[] would add an entry for each step asked about.
  const auto fault = gSaveFaults.find(step);
  return fault == gSaveFaults.end() ? platform_test::SaveFault::None : fault->second;
}

}  // namespace platform

namespace platform_test {

void UseManualTicks(uint32_t now) {
  gManualTicks = true;
  gManualNow = now;
}

// Does not switch to manual ticks. Call UseManualTicks first, as it overwrites the value set here.
void SetTicks(uint32_t now) { gManualNow = now; }

// The sum is unsigned and wraps: 0xFFFFFFFF advanced by 2 gives 1, so a test can carry the clock
// across the wrap.
void AdvanceTicks(uint32_t milliseconds) { gManualNow += milliseconds; }

void UseSystemTicks() {
  gManualTicks = false;
  gManualNow = 0;
}

// Even an empty list turns scripting on; only ResetScriptedServices brings real boxes back.
void ScriptMessageBoxes(std::vector<int> answers) { gScriptedAnswers.emplace(answers.begin(), answers.end()); }

const std::vector<MessageBoxRecord>& MessageBoxLog() { return gBoxLog; }

void SetSaveFault(SaveStep step, SaveFault fault) { gSaveFaults[step] = fault; }

void SetSystemLanguage(const std::string& code) { gSystemLanguage = code; }

}  // namespace platform_test
