// MessageBoxA as a real, blocking SDL message box with code-page-1250 texts.
#include <SDL.h>

#include <cstdio>
#include <iterator>

#include "platform/sdl/code_page_1250.h"
#include "platform/sdl/message_box_text.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/window_registry.h"
#include "platform/win32.h"

namespace {

constexpr UINT BUTTONS_MASK = 0x0000000F;
constexpr UINT ICON_MASK = 0x000000F0;
constexpr int NO_BOX_SHOWN = 0;
constexpr const char* DEFAULT_CAPTION = "Error";  // what Windows shows for a null caption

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

// Enter takes Yes (or OK), Escape takes No (or OK); closing the box counts as Escape.
int ShowBox(HWND owner, const char* text, const char* caption, UINT type) {
  static constexpr SDL_MessageBoxButtonData OK_BUTTONS[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"},
  };
  static constexpr SDL_MessageBoxButtonData YES_NO_BUTTONS[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
  };
  const bool yesNo = (type & BUTTONS_MASK) == MB_YESNO;
  const std::string utf8Text = platform::FitMessageBoxText(platform::Cp1250ToUtf8(text));
  const std::string utf8Caption = platform::Cp1250ToUtf8(caption != nullptr ? caption : DEFAULT_CAPTION);
  const HWND__* ownerWindow = platform::FindWindow(owner);
  const SDL_MessageBoxData box{
      IconFlag(type) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      ownerWindow != nullptr ? ownerWindow->sdlWindow : nullptr,
      utf8Caption.c_str(),
      utf8Text.c_str(),
      yesNo ? static_cast<int>(std::size(YES_NO_BUTTONS)) : static_cast<int>(std::size(OK_BUTTONS)),
      yesNo ? YES_NO_BUTTONS : OK_BUTTONS,
      nullptr,
  };
  // SDL shows the box from a child process with a display connection of its own. An X server resets when its last
  // client leaves and refuses connections while it does, so the layer's own connection stays up through the box.
  platform::EnsureVideo();
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    std::fprintf(stderr, "durnavel: a message box could not be shown (%s): %s: %s\n", SDL_GetError(),
                 utf8Caption.c_str(), utf8Text.c_str());
    return NO_BOX_SHOWN;
  }
  if (pressed < 0) return yesNo ? IDNO : IDOK;
  return pressed;
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  return ShowBox(owner, text != nullptr ? text : "", caption, type);
}
