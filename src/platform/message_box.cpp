// MessageBoxA as a real, blocking SDL message box with code-page-1250 texts, or a scripted answer under test.
#include "platform/message_box.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/code_page_1250.h"
#include "platform/message_box_text.h"
#include "platform/test_hooks.h"
#include "platform/window_registry.h"

namespace {

// The type packs its choices into bit groups: MB_YESNO | MB_ICONWARNING is 0x34, of which this
// mask keeps 0x04 and the icon mask 0x30.
constexpr UINT BUTTONS_MASK = 0x0000000F;
constexpr UINT ICON_MASK = 0x000000F0;
constexpr int NO_BOX_SHOWN = 0;
constexpr const char* DEFAULT_CAPTION = "Error";  // what Windows shows for a null caption

// No value means real boxes. An empty queue still means scripted ones, so the two states must not
// be merged.
std::optional<std::deque<int>> gScriptedAnswers;
std::optional<int> gPresetQuestionAnswer;
std::vector<platform_test::MessageBoxRecord> gLog;

Uint32 IconFlag(UINT type) {
  switch (type & ICON_MASK) {
    case MB_ICONERROR:
      return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING:
      return SDL_MESSAGEBOX_WARNING;
    default:
      return SDL_MESSAGEBOX_INFORMATION;  // SDL has no question icon
  }
}

// Compares the whole button group, as a test of single bits would also match other button sets
// that share them.
bool IsQuestion(UINT type) { return (type & BUTTONS_MASK) == MB_YESNO; }

// Needs gScriptedAnswers to hold a queue. When it has run out the answer is 0, so a test does not
// block on a real box.
int NextScriptedAnswer() {
  if (gScriptedAnswers->empty()) return NO_BOX_SHOWN;
  const int answer = gScriptedAnswers->front();
  gScriptedAnswers->pop_front();
  return answer;
}

// Enter takes Yes (or OK), Escape takes No (or OK); closing the box counts as Escape.
int ShowBox(HWND owner, const char* text, const char* caption, UINT type) {
  static constexpr SDL_MessageBoxButtonData OK_BUTTONS[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"},
  };
  static constexpr SDL_MessageBoxButtonData YES_NO_BUTTONS[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
  };
  const bool yesNo = IsQuestion(type);
  // The converted texts stay in locals because the box data holds only pointers into them until
  // the box is closed.
  const std::string utf8Text = platform::FitMessageBoxText(platform::Cp1250ToUtf8(text));
  const std::string utf8Caption = platform::Cp1250ToUtf8(caption != nullptr ? caption : DEFAULT_CAPTION);
  const HWND__* ownerWindow = platform::FindWindow(owner);
  // SDL is told to lay the buttons out in array order, which keeps Yes to the left of No.
  const SDL_MessageBoxData box{
      IconFlag(type) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      ownerWindow != nullptr ? ownerWindow->sdlWindow : nullptr,
      utf8Caption.c_str(),
      utf8Text.c_str(),
      yesNo ? static_cast<int>(std::size(YES_NO_BUTTONS)) : static_cast<int>(std::size(OK_BUTTONS)),
      yesNo ? YES_NO_BUTTONS : OK_BUTTONS,
      nullptr,
  };
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    std::fprintf(stderr, "durnavel: a message box could not be shown (%s): %s: %s\n", SDL_GetError(),
                 utf8Caption.c_str(), utf8Text.c_str());
    return NO_BOX_SHOWN;
  }
  // SDL leaves a negative id when the box is closed without a button.
  if (pressed < 0) return yesNo ? IDNO : IDOK;
  return pressed;
}

}  // namespace

namespace platform {

void ResetMessageBoxes() {
  gScriptedAnswers.reset();
  gPresetQuestionAnswer.reset();
  gLog.clear();
}

void PresetNextQuestion(int answer) { gPresetQuestionAnswer = answer; }

}  // namespace platform

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const char* shownText = text != nullptr ? text : "";
  int answer;
  if (gPresetQuestionAnswer && IsQuestion(type)) {
    // The preset is cleared as it is read, so it answers one question only. It goes before the
    // script and uses up none of the scripted answers; an OK box leaves it waiting.
    answer = *std::exchange(gPresetQuestionAnswer, std::nullopt);
  } else {
    answer = gScriptedAnswers ? NextScriptedAnswer() : ShowBox(owner, shownText, caption, type);
  }
  // Logged after the answer is known, so for a real box the time is that of its closing. Null
  // texts are logged as empty, not as the default caption.
  gLog.push_back({shownText, caption != nullptr ? caption : "", type, answer, std::chrono::steady_clock::now()});
  return answer;
}

namespace platform_test {

// Replaces whatever is left of an earlier script; an empty list makes each box without a preset
// answer give 0.
void ScriptMessageBoxes(std::vector<int> answers) { gScriptedAnswers.emplace(answers.begin(), answers.end()); }

const std::vector<MessageBoxRecord>& MessageBoxLog() { return gLog; }

}  // namespace platform_test
