// The profile editor's scrollable list of user nicknames with its "Novy" and "Zmazat" labels.
#pragma once

#include <cstdint>

#include "ui/widget.h"

constexpr int32_t PROFILE_LIST_SIZE = 350;
constexpr int32_t PROFILE_ROW_HEIGHT = 16;  // also the scroll units per row
constexpr int32_t PROFILE_ROWS_IN_VIEW = 13;

// Row r shows ProfileStore slot r + 2: the built-in computer profiles are never listed.
struct ProfileList : Widget {
  ClickLabel newLabel;
  ClickLabel deleteLabel;
  int32_t selected = 0;           // selected row
  int32_t scroll = 0;             // in units, 16 per row
  uint8_t newRequested = 0;       // "Novy" was clicked and the request is not yet served
  uint8_t deleteRequested = 0;    // "Zmazat" was clicked and the request is not yet served

  ProfileList();
};

// The list's rows: the user profiles in use.
int32_t ProfileRowCount();
// The store slot a row shows.
int32_t SlotOfRow(int32_t row);

// ShowWidget, then the selection and scroll back to the top and both requests dropped.
void ShowProfileList(ProfileList& list, bool visible, bool enabled, bool slide);
// Row picks by click, the held scroll arrows and the two labels' requests; true while the left button is down inside.
bool UpdateProfileList(ProfileList& list);
void DrawProfileList(const ProfileList& list);
