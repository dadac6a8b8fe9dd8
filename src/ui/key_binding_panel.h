// The profile form: nickname field, picture picker and five key fields that each capture the next key pressed.
#pragma once

#include <cstdint>

#include "profiles/profile.h"
#include "ui/avatar_picker.h"
#include "ui/widget.h"

constexpr int32_t NOT_CAPTURING = 0;
constexpr int32_t JUST_SHOWN = -1;

// Looks and slides like a Panel.
struct KeyBindingPanel : Panel {
  TextField nameField;
  AvatarPicker avatarPicker;
  ClickLabel keyFields[KEY_SLOT_COUNT];   // in KeySlot order
  int32_t capturing = JUST_SHOWN;         // 1..5: the key field (numbered from 1) waiting for a key
  int32_t keyCodes[KEY_SLOT_COUNT] = {};  // virtual-key codes being edited; 0 = not bound
  uint8_t complete = 0;                   // five distinct keys bound, none waiting, and a finished usable nickname

  KeyBindingPanel();
};

// Shows the panel with an empty form: placeholders, no keys, the first user picture.
void ShowKeyBindingPanel(KeyBindingPanel& panel, bool visible, bool enabled, bool slide);
void UnlockKeyInputs(KeyBindingPanel& panel);
// Disables every key field except number keepField (1..5); with keepField above 0 the name field too.
void LockKeyInputs(KeyBindingPanel& panel, int32_t keepField);

// The form's frame: picture steps, nickname typing, key capture and the check for duplicate keys. The check runs every
// frame, whatever the panel's state, and shows saveButton (sliding in) once the form is complete, unless an existing
// profile is being changed. True on a frame the left button is down inside the panel.
bool UpdateKeyBindingPanel(KeyBindingPanel& panel, MenuButton& saveButton, bool editingExisting);
void DrawKeyBindingPanel(const KeyBindingPanel& panel);
