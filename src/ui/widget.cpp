// The widget kit: slide-in, hover and latched clicks over the shared record, and the draws of each kind.
#include "ui/widget.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"

namespace {

constexpr int32_t FIELD_GLYPH_WIDTH = 11;     // a field of width w holds w / 11 - 1 characters
constexpr int32_t FRESH_FIELD_BYTES = 18;     // what the first click on a fresh field clears
constexpr int32_t CURSOR_BLINK_MS = 500;
constexpr char CURSOR_CHAR = '_';
constexpr uint8_t CHAR_ENTER = 13;
constexpr uint8_t CHAR_BACKSPACE = 8;
constexpr uint8_t FIRST_TEXT_CHAR = 32;  // below it only control characters
constexpr Colour ARROW_BLUE = {0, 0, 250};
constexpr Colour ARROW_HOVERED = {0, 200, 250};
constexpr uint8_t LAST_7BIT_CHAR = 127;

constexpr int32_t PANEL_CAPTION_LEFT = 55;
constexpr int32_t PANEL_CAPTION_BASELINE = 90;

constexpr int32_t SCROLL_ARROW_WIDTH = 20;
constexpr int32_t SCROLL_ARROW_HEIGHT = 30;
constexpr int32_t SCROLL_ARROW_SPACING = 40;  // from the up arrow's top to the down arrow's

struct HitBox {
  int32_t left, top, right, bottom;  // relative to the widget's position
};

// What differs between the kinds that click once per press.
struct ClickKind {
  bool slidesVertically;  // travel is the height (SmallButton) instead of the width
  uint32_t stepDivisor;   // a slide covers the elapsed time / stepDivisor
  bool swishesIn;
  HitBox hitBox;
};

constexpr ClickKind MENU_BUTTON_KIND = {false, 2, true, {3, 2, 180, 32}};
constexpr ClickKind SMALL_BUTTON_KIND = {true, 5, true, {13, 16, 163, 43}};

constexpr HitBox PANEL_HIT_BOX = {60, 90, PANEL_WIDTH, PANEL_HEIGHT};
constexpr HitBox MENU_PANEL_HIT_BOX = {5, 50, 210, 328};

// frameDelta / divisor alone would drop the fraction every frame: at a thousand frames a second frameDelta is 0 or 1
// and a widget would never arrive. Adding what the previous frame start left over makes the steps add up to the
// elapsed time divided, however short the frames. frameDelta can be the whole system up-time on the first frame; keep
// the step a positive int32.
int32_t SlideStep(uint32_t divisor) {
  const uint64_t carried = gFrameClock.lastFrameStart % divisor;
  return static_cast<int32_t>(std::min<uint64_t>((carried + gFrameClock.frameDelta) / divisor, INT32_MAX));
}

// One of a picker's arrowheads (LIST_ARROW_LEFT or LIST_ARROW_RIGHT) at (left, top) relative to the picker.
void DrawPickerArrow(const Picker& picker, int32_t left, int32_t top, bool hovered, int32_t list) {
  if (hovered) {
    SetColour(ARROW_HOVERED);
  } else {
    SetColour(ARROW_BLUE);
  }
  glLoadIdentity();
  glTranslatef(static_cast<GLfloat>(picker.x + left), static_cast<GLfloat>(picker.y + top), 0.0f);
  CallShapeList(list);
}

bool MouseInHitBox(const Widget& widget, const HitBox& box) {
  return MouseInRect(widget.x + box.left, widget.y + box.top, widget.x + box.right, widget.y + box.bottom);
}

void EnterHover(Widget& widget) {
  if (widget.hover) return;
  widget.hover = 1;
  PlayEffect(SFX_MOUSE_OVER);
}

bool UpdateClicking(Widget& widget, const ClickKind& kind) {
  const int32_t travel = kind.slidesVertically ? widget.height : widget.width;
  if (!AdvanceSlide(widget, travel, kind.stepDivisor, kind.swishesIn)) return false;
  if (!widget.enabled) return false;
  if (!MouseInHitBox(widget, kind.hitBox)) {
    widget.hover = 0;
    return false;
  }
  EnterHover(widget);
  if (!TakeLeftPress()) return false;
  PlayEffect(SFX_MOUSE_DOWN);
  return true;
}

// Panels ignore the latch: they report every frame the button is held over them.
bool UpdatePanelKind(Widget& widget, uint32_t stepDivisor, const HitBox& hitBox) {
  if (!AdvanceSlide(widget, widget.width, stepDivisor, true)) return false;
  if (!widget.enabled) return false;
  if (!MouseInHitBox(widget, hitBox)) {
    widget.hover = 0;
    return false;
  }
  widget.hover = 1;
  return gInputState.mouse.leftDown;
}

void EndCaptionAt(Widget& widget, int32_t index) { widget.caption[index] = '\0'; }

// Room for the typed text plus the cursor and the terminator, within the caption array whatever the width.
int32_t FieldCapacity(const TextField& field) {
  return std::min(field.width / FIELD_GLYPH_WIDTH - 1, CAPTION_SIZE - 2);
}

void StopEditing(TextField& field) {
  field.editing = 0;
  EndCaptionAt(field, field.length);
  field.committed = 1;
}

void ClearTypedInput() {
  gInputState.lastChar = 0;
  gInputState.lastKey = 0;
}

// Enter and Backspace are known by their key, or by their character when a release between two frames (or a frame
// in which the field was not updated) cleared the key. Other control characters are dropped: they are not text.
void TakeTypedChar(TextField& field) {
  const uint8_t typed = gInputState.lastChar;
  if (typed < 1 || typed > LAST_7BIT_CHAR) return;  // above 127 stays pending
  const int32_t key = gInputState.lastKey;
  if (key == CHAR_ENTER || typed == CHAR_ENTER) {
    StopEditing(field);
    ClearTypedInput();
  } else if (key == CHAR_BACKSPACE || typed == CHAR_BACKSPACE) {
    if (field.length > 0) EndCaptionAt(field, --field.length);
    ClearTypedInput();
  } else if (typed < FIRST_TEXT_CHAR) {
    ClearTypedInput();
  } else if (field.length < FieldCapacity(field)) {
    field.caption[field.length++] = static_cast<char>(typed);
    ClearTypedInput();
  }
}

void PlaceCursorChar(TextField& field) {
  if (field.cursorOn) {
    field.caption[field.length] = CURSOR_CHAR;
    EndCaptionAt(field, field.length + 1);
  } else {
    field.caption[field.length] = ' ';
  }
}

void ToggleEditing(TextField& field) {
  if (!field.editing && !field.committed) std::memset(field.caption, 0, FRESH_FIELD_BYTES);
  PlayEffect(SFX_MOUSE_DOWN);
  field.editing = !field.editing;
  field.committed = !field.editing;
}

// A finished edit drops a cursor (or its blank phase) left at the end of the text.
void TrimCommittedCursor(TextField& field) {
  const char atCursor = field.caption[field.length];
  if (field.committed && (atCursor == ' ' || atCursor == CURSOR_CHAR)) EndCaptionAt(field, field.length);
}

bool UpdateTextFieldInPlace(TextField& field) {
  if (field.slide > 0) {
    field.slide -= SlideStep(2);
    return false;
  }
  field.slide = 0;
  if (!field.enabled) {
    if (field.editing) {
      StopEditing(field);
      gInputState.lastChar = 0;
    }
    return false;
  }
  if (field.editing) {
    TakeTypedChar(field);
    PlaceCursorChar(field);
  }
  if (!MouseInRect(field.x, field.y, field.x + field.width, field.y + field.height)) {
    field.hover = 0;
    return false;
  }
  EnterHover(field);
  if (!TakeLeftPress()) return false;
  ClearTypedInput();
  ToggleEditing(field);
  return true;
}

}  // namespace

bool TakeLeftPress() {
  MouseState& mouse = gInputState.mouse;
  if (!mouse.leftDown || mouse.leftLatch) return false;
  mouse.leftLatch = true;
  return true;
}

bool AdvanceSlide(Widget& widget, int32_t travel, uint32_t stepDivisor, bool swishesIn) {
  if (!widget.visible) {
    widget.slide = travel;
    return false;
  }
  if (widget.slide > 0) {
    if (swishesIn && widget.slide == travel) PlayEffect(SFX_SWISH_IN);
    widget.slide -= SlideStep(stepDivisor);
    return false;
  }
  widget.slide = 0;
  return true;
}

void DrawWidgetFace(int32_t image, int32_t list, int32_t left, int32_t top) {
  glLoadIdentity();
  glTranslatef(static_cast<GLfloat>(left), static_cast<GLfloat>(top), 0.0f);
  glEnable(GL_BLEND);
  SetColour(WHITE);
  glBindTexture(GL_TEXTURE_2D, ImageTexture(image));
  CallShapeList(list);
  glDisable(GL_BLEND);
}

const Colour& CaptionStateColour(const Widget& widget) {
  if (!widget.enabled) return CAPTION_GREY;
  return widget.hover ? CAPTION_ORANGE : CAPTION_GREEN;
}

int32_t MenuButtonImage(const MenuButton& button) {
  return button.enabled && button.hover ? IMG_BUTTON_SELECT : IMG_BUTTON;
}

void InitWidget(Widget& widget, int32_t width, int32_t height) {
  widget.x = 0;
  widget.y = 0;
  widget.slide = 0;
  widget.hover = 0;
  widget.visible = 0;
  widget.enabled = 0;
  widget.caption[0] = '\0';
  widget.width = width;
  widget.height = height;
}

void PlaceWidget(Widget& widget, int32_t x, int32_t y, const char* caption) {
  widget.x = x;
  widget.y = y;
  SetCaption(widget, caption);
}

void ResizeWidget(Widget& widget, int32_t width, int32_t height) {
  widget.width = width;
  widget.height = height;
}

void SetCaption(Widget& widget, const char* caption) {
  std::strncpy(widget.caption, caption, CAPTION_SIZE - 1);
  widget.caption[CAPTION_SIZE - 1] = '\0';
}

void ShowWidget(Widget& widget, bool visible, bool enabled, bool slide) {
  widget.visible = visible;
  widget.enabled = enabled;
  widget.slide = slide ? widget.width : 0;
}

void ShowSmallButton(SmallButton& button, bool visible, bool enabled, bool slide) {
  ShowWidget(button, visible, enabled, false);
  button.slide = slide ? button.height : 0;
}

void ShowTextField(TextField& field, bool visible, bool enabled) {
  ShowWidget(field, visible, enabled, false);
  field.length = 0;
  field.blinkTimer = 0;
  field.editing = 0;
  field.committed = 0;
  field.cursorOn = 0;
}

void ShowPicker(Picker& picker, bool visible, bool enabled) {
  ShowWidget(picker, visible, enabled, false);
  picker.current = picker.resetValue;
  picker.leftHover = 0;
  picker.rightHover = 0;
}

int32_t UpdatePickerArrows(Picker& picker, int32_t width, int32_t height, const PickerArrowZones& zones) {
  const int32_t x = picker.x;
  const int32_t y = picker.y;
  if (!picker.enabled || !MouseInRect(x, y, x + width, y + height)) {
    picker.leftHover = 0;
    picker.rightHover = 0;
    picker.hover = 0;
    return 0;
  }
  picker.hover = 1;
  const int32_t right = x + zones.rightLeft;
  picker.leftHover = MouseInRect(x, y + zones.top, x + zones.width, y + zones.bottom);
  picker.rightHover = MouseInRect(right, y + zones.top, right + zones.width, y + zones.bottom);
  // The latch keeps a held press to one step and away from every other widget.
  if (picker.leftHover && TakeLeftPress()) return -1;
  if (picker.rightHover && TakeLeftPress()) return +1;
  return 0;
}

void DrawPickerArrows(const Picker& picker, const PickerArrowZones& zones) {
  DrawPickerArrow(picker, 0, zones.top, picker.leftHover, LIST_ARROW_LEFT);
  DrawPickerArrow(picker, zones.rightLeft, zones.top, picker.rightHover, LIST_ARROW_RIGHT);
}

void ScrollWithArrows(const ScrollArrows& arrows, int32_t& scroll, int32_t maxScroll) {
  const bool held = gInputState.mouse.leftDown;
  const int32_t downTop = arrows.upTop + SCROLL_ARROW_SPACING;
  if (held && MouseInBox(arrows.left, downTop, SCROLL_ARROW_WIDTH, SCROLL_ARROW_HEIGHT) && scroll < maxScroll) ++scroll;
  if (held && MouseInBox(arrows.left, arrows.upTop, SCROLL_ARROW_WIDTH, SCROLL_ARROW_HEIGHT) && scroll > 0) --scroll;
}

// A pair at the display list's place uses the list; another is drawn at its own place, not by moving the list, which
// would shade a few pixels one step differently.
void DrawScrollArrows(const ScrollArrows& arrows) {
  glLoadIdentity();
  if (arrows.left == UPDOWN_ARROWS_LEFT && arrows.upTop == UPDOWN_ARROWS_TOP) {
    CallShapeList(LIST_UPDOWN_ARROWS);
  } else {
    DrawUpDownArrows(arrows.left, arrows.upTop);
  }
}

bool UpdateMenuButton(MenuButton& button) { return UpdateClicking(button, MENU_BUTTON_KIND); }

bool UpdateSmallButton(SmallButton& button) { return UpdateClicking(button, SMALL_BUTTON_KIND); }

bool UpdateClickLabel(ClickLabel& label) {
  const ClickKind kind = {false, 2, false, {0, 0, label.width, label.height}};
  return UpdateClicking(label, kind);
}

bool UpdatePanel(Panel& panel) {
  const bool pressed = UpdatePanelKind(panel, 1, PANEL_HIT_BOX);
  if (pressed) PlayEffect(SFX_SWISH_OUT);
  return pressed;
}

bool UpdateMenuPanel(MenuPanel& panel) { return UpdatePanelKind(panel, 2, MENU_PANEL_HIT_BOX); }

bool UpdateTextField(TextField& field) {
  bool clicked = false;
  if (!field.visible) {
    field.slide = field.width;
  } else {
    if (field.blinkTimer > CURSOR_BLINK_MS) {
      field.cursorOn = !field.cursorOn;
      field.blinkTimer = 0;
    }
    field.blinkTimer = AddFrameDelta(field.blinkTimer);
    clicked = UpdateTextFieldInPlace(field);
  }
  if (!clicked) TrimCommittedCursor(field);
  return clicked;
}

void DrawMenuButton(const MenuButton& button) { DrawMenuButtonWithFaces(button, IMG_BUTTON, IMG_BUTTON_SELECT); }

void DrawMenuButtonWithFaces(const MenuButton& button, int32_t face, int32_t litFace) {
  if (!button.visible) return;
  const int32_t left = button.x + button.slide;
  DrawWidgetFace(MenuButtonImage(button) == IMG_BUTTON_SELECT ? litFace : face, LIST_QUAD_200X40, left, button.y);
  SetColour(CaptionStateColour(button));
  PrintText(left + 15, button.y + 27, button.caption, GLYPH_SET_SMALL);
}

void DrawSmallButton(const SmallButton& button) {
  if (!button.visible) return;
  const int32_t top = button.y + button.slide;
  DrawWidgetFace(IMG_BUTTON_SMALL, LIST_QUAD_170X90, button.x, top);
  SetColour(CaptionStateColour(button));
  PrintText(button.x + 28, top + 35, button.caption, GLYPH_SET_SMALL);
}

void DrawPanelFace(int32_t image, int32_t list, int32_t left, int32_t top, const char* caption) {
  DrawWidgetFace(image, list, left, top);
  SetColour(CAPTION_PANEL);
  PrintText(left + PANEL_CAPTION_LEFT, top + PANEL_CAPTION_BASELINE, caption, GLYPH_SET_LARGE);
}

void DrawPanel(const Panel& panel) {
  if (!panel.visible) return;
  DrawPanelFace(IMG_PANEL_LARGE, LIST_QUAD_364X322, panel.x - panel.slide, panel.y, panel.caption);
}

void DrawMenuPanel(const MenuPanel& panel) {
  if (!panel.visible) return;
  DrawWidgetFace(IMG_PANEL_MENU, LIST_QUAD_240X333, panel.x + panel.slide, panel.y);
}

void DrawClickLabel(const Widget& label) {
  if (!label.visible) return;
  SetColour(CaptionStateColour(label));
  PrintCentered(label.x, label.y + label.height, label.width, label.caption, GLYPH_SET_LARGE);
}
