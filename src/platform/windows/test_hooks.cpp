// The test controls that exist on Windows: key lParams as the system's keyboard gives them, and the full reset.
#include "platform/test_hooks.h"

#include "platform/scripted_services.h"

namespace platform_test {

namespace {

constexpr uint32_t REPEAT_COUNT_ONE = 1;
constexpr int SCAN_CODE_SHIFT = 16;
constexpr int EXTENDED_SHIFT = 24;
constexpr uint32_t WAS_DOWN_BIT = 1u << 30;
constexpr uint32_t RELEASE_BIT = 1u << 31;

// The E0-prefixed keys, which share their scan codes with keypad or left-hand keys.
bool IsExtendedKey(int virtualKey) {
  switch (virtualKey) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_SNAPSHOT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Codes no key gives get scan code 0, which has no name, as on Linux.
LPARAM KeyMessageLParam(int virtualKey, bool release) {
  const UINT scanCode = MapVirtualKeyA(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC) & 0xFF;
  uint32_t lParam = REPEAT_COUNT_ONE | (scanCode << SCAN_CODE_SHIFT);
  if (IsExtendedKey(virtualKey)) lParam |= 1u << EXTENDED_SHIFT;
  if (release) lParam |= WAS_DOWN_BIT | RELEASE_BIT;
  return static_cast<LPARAM>(lParam);
}

void ResetPlatform() {
  platform::ResetScriptedServices();
  ChooseScaling(0);
  ChooseWindowScale(0);
}

}  // namespace platform_test
