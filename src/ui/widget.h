// The mouse-driven widget kit: one shared record, and an update (reporting a click) and a draw per widget kind.
#pragma once

#include <cstdint>

#include "gfx/colour.h"

constexpr int32_t CAPTION_SIZE = 101;  // at most 100 characters and the terminating zero

struct Widget {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t slide = 0;    // distance still to travel before the widget is in place
  uint8_t hover = 0;    // the pointer was inside the hit box at the last update
  uint8_t visible = 0;
  uint8_t enabled = 0;
  char caption[CAPTION_SIZE] = {};
};
// Every widget kind embeds this record first, by value: five int32, three flags and the caption with no padding.
static_assert(sizeof(Widget) == 124);

// Each kind's size as every screen gives it: the size of its face.
constexpr int32_t MENU_BUTTON_WIDTH = 200;
constexpr int32_t MENU_BUTTON_HEIGHT = 40;
constexpr int32_t SMALL_BUTTON_WIDTH = 170;
constexpr int32_t SMALL_BUTTON_HEIGHT = 90;
constexpr int32_t PANEL_WIDTH = 364;
constexpr int32_t PANEL_HEIGHT = 322;
constexpr int32_t MENU_PANEL_WIDTH = 240;
constexpr int32_t MENU_PANEL_HEIGHT = 333;

// The right-hand column of menu buttons on every screen: its left edge, and its two lowest rows.
constexpr int32_t BUTTON_COLUMN_X = 440;
constexpr int32_t LOWER_BUTTON_Y = 400;
constexpr int32_t UPPER_BUTTON_Y = 350;

struct MenuButton : Widget {};
struct SmallButton : Widget {};
struct Panel : Widget {};
struct MenuPanel : Widget {};
struct ClickLabel : Widget {};

// The arrow-stepped selectors (profile picker, picture picker) share this tail after the widget record.
struct Picker : Widget {
  int32_t current = 2;     // the value shown and chosen
  int32_t resetValue = 2;  // what ShowPicker restores
  uint8_t leftHover = 0;   // the pointer is over the left arrow zone
  uint8_t rightHover = 0;  // the pointer is over the right arrow zone
};

struct TextField : Widget {
  int32_t length = 0;      // characters typed so far, also the cursor position in the caption
  int32_t blinkTimer = 0;  // ms since the cursor last changed phase
  uint8_t editing = 0;
  uint8_t committed = 0;
  uint8_t cursorOn = 0;
};

constexpr Colour CAPTION_ORANGE = {250, 188, 44};  // enabled, under the pointer
constexpr Colour CAPTION_GREEN = POINTER_GREEN;    // enabled, pointer away
constexpr Colour CAPTION_GREY = {84, 84, 84};      // disabled
constexpr Colour CAPTION_PANEL = {84, 188, 255};   // panel captions, whatever their state

void InitWidget(Widget& widget, int32_t width, int32_t height);
void PlaceWidget(Widget& widget, int32_t x, int32_t y, const char* caption = "");
void ResizeWidget(Widget& widget, int32_t width, int32_t height);
void SetCaption(Widget& widget, const char* caption);  // copied, cut to fit
void ShowWidget(Widget& widget, bool visible, bool enabled, bool slide);
void ShowSmallButton(SmallButton& button, bool visible, bool enabled, bool slide);
void ShowTextField(TextField& field, bool visible, bool enabled);
// No slide; current goes back to resetValue and both arrow hovers clear.
void ShowPicker(Picker& picker, bool visible, bool enabled);

// Where a picker's two arrow zones lie, relative to the picker: the left one from x 0, the right one from rightLeft.
struct PickerArrowZones {
  int32_t top;
  int32_t bottom;
  int32_t width;
  int32_t rightLeft;
};
// The pointer handling both pickers share, over a picker box of width x height: outside it, or while the picker is
// disabled, every hover clears and nothing steps. Inside, the arrow hovers follow the pointer and the result is -1 when
// the left zone takes the left press, +1 when the right zone does, 0 otherwise.
int32_t UpdatePickerArrows(Picker& picker, int32_t width, int32_t height, const PickerArrowZones& zones);
// Both arrowheads at the top of their zones, each light blue while the pointer is over it.
void DrawPickerArrows(const Picker& picker, const PickerArrowZones& zones);

// A pair of scroll arrows in screen units: the up arrow's box at (left, upTop), the down arrow's 40 below it.
struct ScrollArrows {
  int32_t left;
  int32_t upTop;
};
// Held, not clicked: one unit per frame, down towards maxScroll, up towards 0.
void ScrollWithArrows(const ScrollArrows& arrows, int32_t& scroll, int32_t maxScroll);
// The two shaded arrows of LIST_UPDOWN_ARROWS at the pair's place; leaves the colour white.
void DrawScrollArrows(const ScrollArrows& arrows);

// The caption colour of the kinds that colour by state: grey when disabled, orange under the pointer, green otherwise.
const Colour& CaptionStateColour(const Widget& widget);
// IMG_BUTTON_SELECT only while the button is enabled and under the pointer.
int32_t MenuButtonImage(const MenuButton& button);

// Takes the current left press for the caller unless another consumer already has (sets the click latch).
bool TakeLeftPress();
// The slide steps every sliding kind shares: false while hidden (the counter held at the travel) or still sliding
// (SFX_SWISH_IN on the first step when swishesIn), true once in place (counter 0). Composite widgets slide with it too.
bool AdvanceSlide(Widget& widget, int32_t travel, uint32_t stepDivisor, bool swishesIn);
// A widget's face: identity, translated to (left, top), the image on the shape list, blended.
void DrawWidgetFace(int32_t image, int32_t list, int32_t left, int32_t top);
// A panel's face and its caption in the panel colour, large, at the panel's caption place.
void DrawPanelFace(int32_t image, int32_t list, int32_t left, int32_t top, const char* caption);

bool UpdateMenuButton(MenuButton& button);
void DrawMenuButton(const MenuButton& button);
// A menu button with faces of its own instead of IMG_BUTTON and IMG_BUTTON_SELECT.
void DrawMenuButtonWithFaces(const MenuButton& button, int32_t face, int32_t litFace);
bool UpdateSmallButton(SmallButton& button);
void DrawSmallButton(const SmallButton& button);
bool UpdatePanel(Panel& panel);
void DrawPanel(const Panel& panel);
bool UpdateMenuPanel(MenuPanel& panel);
void DrawMenuPanel(const MenuPanel& panel);
bool UpdateClickLabel(ClickLabel& label);
bool UpdateTextField(TextField& field);
void DrawClickLabel(const Widget& label);  // also draws text fields
