// The tick count and message boxes the game asks for, with the answers tests set in their place; on every system.
#include <deque>
#include <optional>

#include "platform/scripted_services.h"
#include "platform/test_hooks.h"

namespace {

constexpr int kNoBoxShown = 0;

bool gManualTicks = false;
uint32_t gManualNow = 0;

std::optional<std::deque<int>> gScriptedAnswers;
std::vector<platform_test::MessageBoxRecord> gBoxLog;

int NextScriptedAnswer() {
  if (gScriptedAnswers->empty()) return kNoBoxShown;
  const int answer = gScriptedAnswers->front();
  gScriptedAnswers->pop_front();
  return answer;
}

}  // namespace

DWORD GameTickCount() { return gManualTicks ? gManualNow : GetTickCount(); }

int GameMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const char* shownText = text != nullptr ? text : "";
  const int answer = gScriptedAnswers ? NextScriptedAnswer() : MessageBoxA(owner, shownText, caption, type);
  gBoxLog.push_back({shownText, caption != nullptr ? caption : "", type, answer});
  return answer;
}

namespace platform {

void ResetScriptedServices() {
  platform_test::UseSystemTicks();
  gScriptedAnswers.reset();
  gBoxLog.clear();
}

}  // namespace platform

namespace platform_test {

void UseManualTicks(uint32_t now) {
  gManualTicks = true;
  gManualNow = now;
}

void SetTicks(uint32_t now) { gManualNow = now; }

void AdvanceTicks(uint32_t milliseconds) { gManualNow += milliseconds; }

void UseSystemTicks() {
  gManualTicks = false;
  gManualNow = 0;
}

void ScriptMessageBoxes(std::vector<int> answers) { gScriptedAnswers.emplace(answers.begin(), answers.end()); }

const std::vector<MessageBoxRecord>& MessageBoxLog() { return gBoxLog; }

}  // namespace platform_test
