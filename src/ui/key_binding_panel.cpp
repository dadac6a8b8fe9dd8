// Key-binding form: capture of the next key into the waiting field, the input locks, the conflict check and the draw.
#include "ui/key_binding_panel.h"

#include <cstring>

#include "app/input_state.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "text/language.h"

namespace {

constexpr int32_t FIELD_LEFT = 175;
constexpr int32_t FIELD_WIDTH = 180;
constexpr int32_t FIELD_HEIGHT = 16;
constexpr int32_t NAME_FIELD_TOP = 126;
constexpr int32_t FIRST_KEY_FIELD_TOP = 158;
constexpr int32_t KEY_FIELD_SPACING = 32;
constexpr int32_t PICKER_LEFT = 62;
constexpr int32_t PICKER_TOP = 153;

// The part of the panel that takes the pointer, as a Panel's hit box.
constexpr int32_t HIT_LEFT = 60;
constexpr int32_t HIT_TOP = 90;
constexpr int32_t HIT_RIGHT = 364;
constexpr int32_t HIT_BOTTOM = 322;

constexpr Text KEY_HEADINGS[KEY_SLOT_COUNT] = {Text::EditorKeyUp, Text::EditorKeyDown, Text::EditorKeyLeft,
                                              Text::EditorKeyRight, Text::EditorKeyFire};

bool NameIsUsable(const TextField& field) {
  return field.caption[0] != '\0' && std::strcmp(field.caption, Tr(Text::EditorClickHere)) != 0 && !field.editing;
}

// A waiting field still holds its old code, but its name is already blank and would be stored so.
bool KeyIsWaiting(const KeyBindingPanel& panel) {
  return panel.capturing >= 1 && panel.capturing <= KEY_SLOT_COUNT;
}

// A waiting field shows blank until a key arrives.
void CaptureKey(KeyBindingPanel& panel) {
  if (!KeyIsWaiting(panel)) return;
  const int32_t slot = panel.capturing - 1;
  if (gInputState.lastKey > 0) {
    SetCaption(panel.keyFields[slot], gInputState.keyName);
    panel.keyCodes[slot] = gInputState.lastKey;
    UnlockKeyInputs(panel);
    panel.capturing = NOT_CAPTURING;
  } else {
    SetCaption(panel.keyFields[slot], "");
  }
}

// True when the left button is down inside the panel.
bool UpdateFields(KeyBindingPanel& panel) {
  if (UpdateTextField(panel.nameField)) {
    LockKeyInputs(panel, 0);
    panel.capturing = NOT_CAPTURING;
  }
  for (int32_t field = 1; field <= KEY_SLOT_COUNT; ++field) {
    if (UpdateClickLabel(panel.keyFields[field - 1])) {
      LockKeyInputs(panel, field);
      panel.capturing = field;
    }
  }
  panel.hover = 1;
  return gInputState.mouse.leftDown;
}

// Of two fields with the same key the lower-numbered keeps it. Only fields before the first unbound one are compared.
void CheckBindings(KeyBindingPanel& panel, MenuButton& saveButton, bool editingExisting) {
  bool conflict = false;
  for (int32_t i = 0; i < KEY_SLOT_COUNT && panel.keyCodes[i] != 0; ++i) {
    for (int32_t j = 0; j < KEY_SLOT_COUNT; ++j) {
      if (j == i || panel.keyCodes[j] != panel.keyCodes[i]) continue;
      SetCaption(panel.keyFields[j], Tr(Text::EditorKeyConflict));
      conflict = true;
      panel.keyCodes[j] = 0;
      ShowWidget(saveButton, false, false, false);
      panel.complete = 0;
    }
    if (i == KEY_SLOT_COUNT - 1 && !conflict) panel.complete = 1;
  }
  if (!NameIsUsable(panel.nameField) || KeyIsWaiting(panel)) {
    panel.complete = 0;
    ShowWidget(saveButton, false, false, true);
  }
  if (panel.complete && !saveButton.enabled && !editingExisting) ShowWidget(saveButton, true, true, true);
}

void DrawHeadings() {
  SetColour(HEADING_BLUE);
  PrintText(FIELD_LEFT, NAME_FIELD_TOP, Tr(Text::EditorNick), GLYPH_SET_LARGE);
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
    PrintText(FIELD_LEFT, FIRST_KEY_FIELD_TOP + KEY_FIELD_SPACING * slot, Tr(KEY_HEADINGS[slot]), GLYPH_SET_LARGE);
  }
}

}  // namespace

KeyBindingPanel::KeyBindingPanel() {
  InitWidget(nameField, FIELD_HEIGHT, FIELD_HEIGHT);
  PlaceWidget(nameField, FIELD_LEFT, NAME_FIELD_TOP, Tr(Text::EditorClickHere));
  ResizeWidget(nameField, FIELD_WIDTH, FIELD_HEIGHT);
  InitWidget(avatarPicker, AVATAR_PICKER_SIZE, AVATAR_PICKER_SIZE);
  PlaceWidget(avatarPicker, PICKER_LEFT, PICKER_TOP);
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
    InitWidget(keyFields[slot], FIELD_WIDTH, FIELD_HEIGHT);
    PlaceWidget(keyFields[slot], FIELD_LEFT, FIRST_KEY_FIELD_TOP + KEY_FIELD_SPACING * slot,
                Tr(Text::EditorClickHere));
  }
}

void ShowKeyBindingPanel(KeyBindingPanel& panel, bool visible, bool enabled, bool slide) {
  ShowWidget(panel, visible, enabled, slide);
  ShowTextField(panel.nameField, visible, enabled);
  SetCaption(panel.nameField, Tr(Text::EditorClickHere));
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
    ShowWidget(panel.keyFields[slot], visible, enabled, slide);
    SetCaption(panel.keyFields[slot], Tr(Text::EditorClickHere));
    panel.keyCodes[slot] = 0;
  }
  ShowPicker(panel.avatarPicker, visible, enabled);
  gInputState.lastChar = 0;
  panel.capturing = JUST_SHOWN;
  panel.complete = 0;
}

void UnlockKeyInputs(KeyBindingPanel& panel) {
  for (ClickLabel& field : panel.keyFields) field.enabled = 1;
  panel.nameField.enabled = 1;
}

void LockKeyInputs(KeyBindingPanel& panel, int32_t keepField) {
  for (int32_t field = 1; field <= KEY_SLOT_COUNT; ++field) {
    if (field != keepField) panel.keyFields[field - 1].enabled = 0;
  }
  if (keepField > 0) panel.nameField.enabled = 0;
}

bool UpdateKeyBindingPanel(KeyBindingPanel& panel, MenuButton& saveButton, bool editingExisting) {
  if (AdvanceSlide(panel, panel.width, 1, true) && panel.enabled) {
    UpdateAvatarPicker(panel.avatarPicker);
    // Repeats on every frame while the nickname stays committed.
    if (panel.nameField.committed) UnlockKeyInputs(panel);
    CaptureKey(panel);
    if (MouseInRect(panel.x + HIT_LEFT, panel.y + HIT_TOP, panel.x + HIT_RIGHT, panel.y + HIT_BOTTOM)) {
      // A press inside skips this frame's check.
      if (UpdateFields(panel)) return true;
    } else {
      panel.hover = 0;
    }
  }
  CheckBindings(panel, saveButton, editingExisting);
  return false;
}

void DrawKeyBindingPanel(const KeyBindingPanel& panel) {
  if (!panel.visible) return;
  DrawPanel(panel);
  if (panel.slide != 0) return;
  DrawAvatarPicker(panel.avatarPicker);
  DrawHeadings();
  DrawClickLabel(panel.nameField);
  for (const ClickLabel& field : panel.keyFields) DrawClickLabel(field);
}
