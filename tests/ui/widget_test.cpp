// The clicking and panel widgets: slide timing, hover sounds, the one-press-one-click latch and the panels' held reports.
#include <gtest/gtest.h>

#include "harness/harness.h"

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "audio/sound_player.h"
#include "gfx/image_bank.h"
#include "ui/widget.h"

using namespace harness;

namespace {

// Checks the widgets one by one, without a scene: a test initialises and shows a widget, feeds
// pointer input and a frame length, calls its update function and reads the returned click or hit,
// the slide and the sounds. Slide is the distance still to go, and a button takes no press until
// it has arrived. The widgets share one global mouse state whose latch marks a press as taken, so
// the order of update calls decides who gets it. Cases that press therefore reset the globals
// before the next one.
class WidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    gSoundPlayer.soundOn = true;
  }

  static MenuButton MakeMenuButton(int32_t x, int32_t y) {
    MenuButton button;
    InitWidget(button, 200, 40);
    PlaceWidget(button, x, y, "Nova Hra");
    return button;
  }

  // The last argument turns the slide off, so the button reacts from its very first update.
  static MenuButton ButtonInPlace(int32_t x, int32_t y) {
    MenuButton button = MakeMenuButton(x, y);
    ShowWidget(button, true, true, false);
    return button;
  }
};

TEST_F(WidgetTest, MenuButtonSlidesInOverFourHundredMillisecondsWithOneSwish) {
  MenuButton button = MakeMenuButton(440, 250);
  ShowWidget(button, true, true, true);
  EXPECT_EQ(button.slide, 200);
  // The button moves by half the delta, 10 units a frame, so 200 units take 20 frames or 400 ms.
  constexpr uint32_t DELTA = 20;
  SetFrameDelta(DELTA);
  PressLeft({500, 260});  // held over the hit box during the whole slide
  uint32_t elapsed = 0;
  while (button.slide > 0) {
    EXPECT_FALSE(UpdateMenuButton(button)) << "clicked while sliding, slide " << button.slide;
    elapsed += DELTA;
  }
  EXPECT_EQ(elapsed, 400u);
  EXPECT_EQ(CountEffect(SFX_SWISH_IN), 1);
  // The sliding button has not taken the press; a set latch would have hidden it from other
  // widgets.
  EXPECT_FALSE(gInputState.mouse.leftLatch);
  // The press ends before the first update at rest, so it is lost rather than saved up as a click.
  ReleaseLeft({500, 260});
  EXPECT_FALSE(UpdateMenuButton(button));
  EXPECT_EQ(button.slide, 0);
}

// At a thousand frames a second most frames last 0 or 1 ms; the slides still take their time, not forever.
TEST_F(WidgetTest, SlidesKeepTheirDurationWhenFramesAreShorterThanTheStepDivisor) {
  struct Case {
    const char* name;
    // Zero stands for frames that last 0 and 1 ms by turns.
    uint32_t frameMs;
  };
  for (const Case& c : {Case{"0 and 1 ms in turn", 0}, Case{"1 ms", 1}, Case{"3 ms", 3}}) {
    SCOPED_TRACE(c.name);
    MenuButton button = MakeMenuButton(440, 250);
    SmallButton small;
    InitWidget(small, 180, 60);
    ShowWidget(button, true, true, true);
    ShowSmallButton(small, true, true, true);
    const uint32_t start = gFrameClock.lastFrameStart;
    uint32_t buttonArrived = 0;
    uint32_t smallArrived = 0;
    // The limit ends the test if a slide never arrives; its time then stays 0 and fails the check
    // below. Frames of 0 and 1 ms average half a millisecond, so 400 ms take about 800 of them.
    for (int32_t frame = 0; frame < 2000 && (buttonArrived == 0 || smallArrived == 0); ++frame) {
      const uint32_t length = c.frameMs != 0 ? c.frameMs : static_cast<uint32_t>(frame % 2);
      // The clock works out the delta itself from start times here, instead of getting one through
      // SetFrameDelta.
      BeginFrame(gFrameClock.lastFrameStart + length);
      UpdateMenuButton(button);
      UpdateSmallButton(small);
      if (button.slide <= 0 && buttonArrived == 0) buttonArrived = gFrameClock.frameStart - start;
      if (small.slide <= 0 && smallArrived == 0) smallArrived = gFrameClock.frameStart - start;
      EndFrameUpdate();
    }
    // Half of 1 ms or a fifth of 3 ms rounds down to nothing, so the slides must carry the
    // remainder from frame to frame. Arrival is seen only at a frame's start, hence the tolerance:
    // with 3 ms frames, 400 is met at 402.
    EXPECT_NEAR(buttonArrived, 400, c.frameMs + 1) << "200 units at one per 2 ms";
    EXPECT_NEAR(smallArrived, 300, c.frameMs + 1) << "60 units at one per 5 ms";
  }
}

TEST_F(WidgetTest, HugeFirstFrameEndsEverySlideAtOnce) {
  MenuButton button = MakeMenuButton(440, 250);
  Panel panel;
  InitWidget(panel, 364, 322);
  ShowWidget(button, true, true, true);
  ShowWidget(panel, true, true, true);
  // Taken as a signed 32-bit number this delta would be -256 and would lengthen the slides instead
  // of ending them.
  SetFrameDelta(0xFFFFFF00u);  // the system's up-time on the very first frame
  UpdateMenuButton(button);
  UpdatePanel(panel);
  EXPECT_LE(button.slide, 0);
  EXPECT_LE(panel.slide, 0);
  // The first update may overshoot below 0; the second has to bring the slide to exactly 0.
  UpdateMenuButton(button);
  UpdatePanel(panel);
  EXPECT_EQ(button.slide, 0);
  EXPECT_EQ(panel.slide, 0);
}

TEST_F(WidgetTest, ButtonEndingItsSlideUnderAStillPointerGreetsIt) {
  MenuButton button = MakeMenuButton(440, 250);
  ShowWidget(button, true, true, true);
  MoveMouse({450, 260});
  // Half of 1000 ms is 500 units, more than the 200 to go. The update that ends the slide does not
  // look at the pointer yet, so the greeting comes one update later.
  SetFrameDelta(1000);
  UpdateMenuButton(button);
  EXPECT_EQ(CountEffect(SFX_MOUSE_OVER), 0);
  UpdateMenuButton(button);
  EXPECT_EQ(CountEffect(SFX_MOUSE_OVER), 1);
  EXPECT_TRUE(button.hover);
  UpdateMenuButton(button);
  EXPECT_EQ(CountEffect(SFX_MOUSE_OVER), 1) << "the greeting repeats only after the pointer left";
}

TEST_F(WidgetTest, HitBoxEdgesAreInside) {
  struct Case {
    int32_t x, y;
    bool clicks;
  };
  // The hit box is smaller than the 200 by 40 button: from its corner it runs from 3 to 180 across
  // and from 2 to 32 down. The last four points each lie one unit outside one edge.
  const Case cases[] = {
      {440 + 3, 250 + 2, true},   {440 + 180, 250 + 32, true}, {440 + 2, 260, false},
      {440 + 181, 260, false},    {500, 250 + 1, false},       {500, 250 + 33, false},
  };
  for (const Case& c : cases) {
    // Clears the held press and its latch; otherwise a click in one case would block the next.
    ResetGlobals();
    MenuButton button = ButtonInPlace(440, 250);
    PressLeft({c.x, c.y});
    EXPECT_EQ(UpdateMenuButton(button), c.clicks) << c.x << "," << c.y;
    EXPECT_EQ(CountEffect(SFX_MOUSE_DOWN), c.clicks ? 1 : 0);
  }
}

TEST_F(WidgetTest, OnePressIsOneClick) {
  MenuButton button = ButtonInPlace(440, 250);
  PressLeft({450, 260});
  EXPECT_TRUE(UpdateMenuButton(button));
  // The click sets the latch, and while it is set the held button cannot click again. After the
  // release a new press counts.
  EXPECT_TRUE(gInputState.mouse.leftLatch);
  EXPECT_FALSE(UpdateMenuButton(button)) << "held press clicked again";
  ReleaseLeft({450, 260});
  EXPECT_FALSE(UpdateMenuButton(button));
  PressLeft({450, 260});
  EXPECT_TRUE(UpdateMenuButton(button));
}

TEST_F(WidgetTest, DraggedPressClicksOnlyIfNobodyTookIt) {
  struct Case {
    const char* name;
    bool consumedElsewhere;
    bool clicks;
  };
  const Case cases[] = {
      {"press taken by another widget, then dragged on", true, false},
      {"press over empty space, then dragged on", false, true},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    MenuButton button = ButtonInPlace(440, 250);
    MenuButton other = ButtonInPlace(0, 0);
    // Point (10, 10) is inside the hit box of the button at (0, 0), while (300, 10) is in neither
    // box.
    PressLeft({c.consumedElsewhere ? 10 : 300, 10});
    EXPECT_EQ(UpdateMenuButton(other), c.consumedElsewhere) << c.name;
    EXPECT_FALSE(UpdateMenuButton(button)) << c.name;
    MoveMouse({450, 260});
    EXPECT_FALSE(UpdateMenuButton(other)) << c.name;
    // A press that no widget took stays open and clicks the first button it is dragged onto. A
    // taken one stays latched however far it moves.
    EXPECT_EQ(UpdateMenuButton(button), c.clicks) << c.name;
  }
}

TEST_F(WidgetTest, OverlappingWidgetsOnlyFirstUpdatedClicks) {
  MenuButton first = ButtonInPlace(440, 250);
  MenuButton second = ButtonInPlace(440, 250);
  ClickLabel label;
  // At (400, 200) and 300 by 100 in size, the label also covers the pressed point, so only the
  // latch keeps it from clicking.
  InitWidget(label, 300, 100);
  PlaceWidget(label, 400, 200, "Novy");
  ShowWidget(label, true, true, false);
  PressLeft({450, 260});
  EXPECT_TRUE(UpdateMenuButton(first));
  EXPECT_FALSE(UpdateMenuButton(second));
  EXPECT_FALSE(UpdateClickLabel(label));
  // The latch guards clicks only; hover is still set on a widget that came too late for the press.
  EXPECT_TRUE(second.hover);
  EXPECT_EQ(CountEffect(SFX_MOUSE_DOWN), 1);
}

TEST_F(WidgetTest, DirectlyRevealedHiddenWidgetsSlideFromFullTravel) {
  MenuButton menuButton = MakeMenuButton(440, 250);
  SmallButton smallButton;
  InitWidget(smallButton, 170, 90);
  ClickLabel label;
  InitWidget(label, 120, 20);
  SetFrameDelta(50);
  // Updates while hidden must keep the slide at full travel, or the widget would appear partly or
  // wholly in place.
  for (int frame = 0; frame < 3; ++frame) {  // hidden, yet updated every frame
    UpdateMenuButton(menuButton);
    UpdateSmallButton(smallButton);
    UpdateClickLabel(label);
  }
  // Sets the flags directly, so no Show function prepares the slides.
  menuButton.visible = smallButton.visible = label.visible = 1;
  EXPECT_EQ(menuButton.slide, 200);
  EXPECT_EQ(smallButton.slide, 90);
  EXPECT_EQ(label.slide, 120);
  UpdateMenuButton(menuButton);
  UpdateSmallButton(smallButton);
  UpdateClickLabel(label);
  // In 50 ms the menu button and the label move by half, 25 units, and the small button by a
  // fifth, 10. Full travel is the width for the first two and the height for the small button.
  EXPECT_EQ(menuButton.slide, 200 - 25);
  EXPECT_EQ(smallButton.slide, 90 - 10);
  EXPECT_EQ(label.slide, 120 - 25);
  EXPECT_EQ(CountEffect(SFX_SWISH_IN), 2) << "the label slides silently";
}

TEST_F(WidgetTest, ShowSmallButtonStartsItsSlideFromItsHeight) {
  SmallButton button;
  InitWidget(button, 170, 90);
  ShowSmallButton(button, true, true, true);
  EXPECT_EQ(button.slide, 90);
  ShowSmallButton(button, true, true, false);
  EXPECT_EQ(button.slide, 0);
}

TEST_F(WidgetTest, DisabledButtonIgnoresThePointerAndKeepsItsPlainFace) {
  MenuButton button = ButtonInPlace(440, 250);
  MoveMouse({450, 260});
  UpdateMenuButton(button);
  EXPECT_EQ(MenuButtonImage(button), IMG_BUTTON_SELECT);
  EXPECT_TRUE(SameColour(CaptionStateColour(button), CAPTION_ORANGE));
  // The button is disabled while hovered, so a leftover hover flag must not keep the selected face
  // or the orange caption.
  button.enabled = 0;
  ForgetEffects();
  PressLeft({450, 260});
  EXPECT_FALSE(UpdateMenuButton(button));
  // A disabled button leaves the press to other widgets.
  EXPECT_FALSE(gInputState.mouse.leftLatch);
  EXPECT_EQ(MenuButtonImage(button), IMG_BUTTON);
  EXPECT_TRUE(SameColour(CaptionStateColour(button), CAPTION_GREY));
  EXPECT_TRUE(PlayedEffects().empty());
  button.enabled = 1;
  MoveMouse({0, 0});
  UpdateMenuButton(button);
  EXPECT_TRUE(SameColour(CaptionStateColour(button), CAPTION_GREEN));
}

TEST_F(WidgetTest, PanelReportsEveryHeldFrameWithASwishEach) {
  Panel panel;
  InitWidget(panel, 364, 322);
  ShowWidget(panel, true, true, false);
  PressLeft({100, 100});
  // Unlike a button's click, the report comes back for as long as the press is held, with a sound
  // each time.
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(UpdatePanel(panel)) << frame;
  EXPECT_EQ(CountEffect(SFX_SWISH_OUT), 3);
  EXPECT_FALSE(gInputState.mouse.leftLatch) << "panels leave the press to others";
  EXPECT_EQ(CountEffect(SFX_MOUSE_OVER), 0);
}

TEST_F(WidgetTest, PanelKindsReactOnlyInsideTheirInnerBox) {
  struct Case {
    int32_t x, y;
    bool panelHit, menuPanelHit;
  };
  // The panel reacts from (60, 90) to (364, 322) and the menu panel from (5, 50) to (210, 328),
  // corners included. The other points show that one can be hit without the other, or neither.
  const Case cases[] = {
      {60, 90, true, true},     {364, 322, true, false}, {59, 200, false, true},
      {200, 89, false, true},   {5, 50, false, true},    {210, 328, false, true},
      {211, 328, false, false}, {4, 100, false, false},   {365, 200, false, false},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    Panel panel;
    InitWidget(panel, 364, 322);
    ShowWidget(panel, true, true, false);
    MenuPanel menuPanel;
    InitWidget(menuPanel, 240, 333);
    ShowWidget(menuPanel, true, true, false);
    PressLeft({c.x, c.y});
    EXPECT_EQ(UpdatePanel(panel), c.panelHit) << c.x << "," << c.y;
    EXPECT_EQ(UpdateMenuPanel(menuPanel), c.menuPanelHit) << c.x << "," << c.y;
    // Only the plain panel swishes; a hit on the menu panel alone leaves the count at 0.
    EXPECT_EQ(CountEffect(SFX_SWISH_OUT), c.panelHit ? 1 : 0);
  }
}

TEST_F(WidgetTest, PanelSlidesByTheWholeDeltaAndMenuPanelByHalf) {
  Panel panel;
  InitWidget(panel, 364, 322);
  MenuPanel menuPanel;
  InitWidget(menuPanel, 240, 333);
  ShowWidget(panel, true, true, true);
  ShowWidget(menuPanel, true, true, true);
  // An odd delta shows the rounding: the panel moves the full 101 units, the menu panel 50, with
  // the half dropped.
  SetFrameDelta(101);
  UpdatePanel(panel);
  UpdateMenuPanel(menuPanel);
  EXPECT_EQ(panel.slide, 364 - 101);
  EXPECT_EQ(menuPanel.slide, 240 - 50);
  EXPECT_EQ(CountEffect(SFX_SWISH_IN), 2);
}

TEST_F(WidgetTest, CaptionsAreCutToFit) {
  MenuButton button = MakeMenuButton(0, 0);
  // Longer than the caption can hold: the first 100 characters stay and the rest is dropped
  // without an error.
  std::string longCaption(150, 'x');
  SetCaption(button, longCaption.c_str());
  EXPECT_EQ(std::string(button.caption), std::string(100, 'x'));
}

}  // namespace
