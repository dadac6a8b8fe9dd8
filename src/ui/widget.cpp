// Widget kit (stub until the widget kit lands).
#include "ui/widget.h"

void InitWidget(Widget&, int32_t, int32_t) {}
void PlaceWidget(Widget&, int32_t, int32_t, const char*) {}
void ResizeWidget(Widget&, int32_t, int32_t) {}
void SetCaption(Widget&, const char*) {}
void ShowWidget(Widget&, bool, bool, bool) {}
void ShowSmallButton(SmallButton&, bool, bool, bool) {}
void ShowTextField(TextField&, bool, bool) {}
bool UpdateMenuButton(MenuButton&) { return false; }
void DrawMenuButton(const MenuButton&) {}
bool UpdateSmallButton(SmallButton&) { return false; }
void DrawSmallButton(const SmallButton&) {}
bool UpdatePanel(Panel&) { return false; }
void DrawPanel(const Panel&) {}
bool UpdateMenuPanel(MenuPanel&) { return false; }
void DrawMenuPanel(const MenuPanel&) {}
bool UpdateClickLabel(ClickLabel&) { return false; }
bool UpdateTextField(TextField&) { return false; }
void DrawClickLabel(const Widget&) {}
