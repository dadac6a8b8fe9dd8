// The one-line text field: editing by clicks, typed characters and their limits, the blinking cursor.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "audio/sound_player.h"
#include "harness/harness.h"
#include "platform/win32.h"
#include "ui/widget.h"

using namespace harness;

namespace {

// Feeds a single text field with pointer and key state and checks its caption, its editing and
// committed flags and what is left of the input. Nothing happens until UpdateTextField is called,
// so each helper sets up some input and then runs an update. Click and Type build on a field that
// SetUp has placed and shown, and Type has an effect only after a click has started the editing.
// While editing, the caption can carry a cursor character after the text, which is why many checks
// go through Text, which cuts at field.length.
class TextFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    gSoundPlayer.soundOn = true;
    InitWidget(field, 180, 16);
    PlaceWidget(field, 175, 110, "");
    ShowTextField(field, true, true);
  }

  // A click inside the field: press for one update, then release.
  bool Click() {
    PressLeft({200, 120});
    const bool clicked = UpdateTextField(field);
    ReleaseLeft({200, 120});
    return clicked;
  }

  // Updates after every character, because the input state holds just one pending key and one
  // pending character and the next would replace it. The key code is the upper-case letter, as
  // Windows virtual-key codes are for letters; the cast keeps toupper from receiving a negative
  // value.
  void Type(const std::string& text) {
    for (char c : text) {
      TypeKey(std::toupper(static_cast<unsigned char>(c)), static_cast<uint8_t>(c));
      UpdateTextField(field);
    }
  }

  // The caption without the cursor or its blank phase.
  std::string Text() const { return std::string(field.caption, field.length); }

  TextField field;
};

TEST_F(TextFieldTest, FirstClickClearsAFreshFieldAndStartsEditing) {
  SetCaption(field, "Stary nick");
  EXPECT_TRUE(Click());
  EXPECT_TRUE(field.editing);
  EXPECT_FALSE(field.committed);
  EXPECT_EQ(std::string(field.caption), "");
  EXPECT_EQ(CountEffect(SFX_MOUSE_DOWN), 1);
}

TEST_F(TextFieldTest, WidthLimitsTheText) {
  // The field is fresh, so this click empties it and the fifteen letters start from nothing.
  Click();
  Type("abcdefghijklmno");
  EXPECT_EQ(field.length, 15);
  // The sixteenth letter is typed by hand rather than through Type, to look at the input state
  // right after the refusal.
  TypeKey('P', 'p');
  UpdateTextField(field);
  EXPECT_EQ(Text(), "abcdefghijklmno");
  EXPECT_EQ(gInputState.lastChar, 'p') << "a refused character stays pending";
  EXPECT_EQ(gInputState.lastKey, 'P');
}

TEST_F(TextFieldTest, TypedControlKeys) {
  struct Case {
    const char* name;
    const char* before;
    int32_t key;
    uint8_t character;
    bool releasedBeforeTheFrame;  // the key-up cleared the key code, only the character is left
    const char* after;
    bool stillEditing;
    bool inputTaken;
  };
  const Case cases[] = {
      {"backspace removes the last character", "ab", VK_BACK, 8, false, "a", true, true},
      {"backspace on an empty field does nothing", "", VK_BACK, 8, false, "", true, true},
      {"enter finishes the edit", "ab", VK_RETURN, 13, false, "ab", false, true},
      {"backspace pressed and released in one frame", "ab", VK_BACK, 8, true, "a", true, true},
      {"enter pressed and released in one frame", "ab", VK_RETURN, 13, true, "ab", false, true},
      {"tab is not text", "ab", 9, 9, false, "ab", true, true},
      {"escape pressed and released is not text", "ab", 27, 27, true, "ab", true, true},
      {"a character above 127 is left pending", "ab", 0xDE, 0xE1, false, "ab", true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Click();
    Type(c.before);
    TypeKey(c.key, c.character);
    // The release clears the key code before the field is updated, so the field has to recognise
    // backspace and enter by the character alone.
    if (c.releasedBeforeTheFrame) harness::Key(c.key, false);
    UpdateTextField(field);
    EXPECT_EQ(Text(), c.after) << c.name;
    EXPECT_EQ(field.editing, c.stillEditing) << c.name;
    EXPECT_EQ(gInputState.lastChar == 0, c.inputTaken) << c.name;
    // A second update without new input: a backspace that was not consumed would shorten "ab" to
    // "a" and then to nothing.
    UpdateTextField(field);
    EXPECT_EQ(Text(), c.after) << c.name << ": the press acts once";
  }
}

TEST_F(TextFieldTest, EnterRemovesTheCursorAndCommits) {
  Click();
  Type("Jano");
  // Switches the cursor on directly instead of waiting for the blink timer, so that there is an
  // underscore for Enter to remove.
  field.cursorOn = 1;
  UpdateTextField(field);
  EXPECT_EQ(std::string(field.caption), "Jano_");
  TypeKey(VK_RETURN, 13);
  UpdateTextField(field);
  EXPECT_EQ(std::string(field.caption), "Jano");
  EXPECT_TRUE(field.committed);
  EXPECT_EQ(gInputState.lastKey, 0);
}

TEST_F(TextFieldTest, ClickOnACommittedFieldResumesAtTheEnd) {
  Click();
  Type("Jano");
  EXPECT_TRUE(Click());  // the second click commits
  EXPECT_TRUE(field.committed);
  UpdateTextField(field);
  EXPECT_EQ(std::string(field.caption), "Jano");
  // Unlike the first click on a fresh field, this one keeps "Jano", and the next letter is
  // appended to it.
  EXPECT_TRUE(Click());
  EXPECT_TRUE(field.editing);
  Type("x");
  EXPECT_EQ(Text(), "Janox");
}

TEST_F(TextFieldTest, DisablingWhileEditingCommitsWithoutTheCursor) {
  Click();
  Type("Fero");
  field.cursorOn = 1;
  UpdateTextField(field);
  // A character is left pending at the moment the field is disabled; it must be discarded and not
  // end up behind "Fero".
  gInputState.lastChar = 'z';
  field.enabled = 0;
  UpdateTextField(field);
  EXPECT_FALSE(field.editing);
  EXPECT_TRUE(field.committed);
  EXPECT_EQ(std::string(field.caption), "Fero");
  EXPECT_EQ(gInputState.lastChar, 0);
}

TEST_F(TextFieldTest, CursorFlipsEachTimeMoreThanHalfASecondPassed) {
  Click();
  SetFrameDelta(100);
  std::string phases;
  // The limit is passed only above 500, so the 500 reached in the fifth update does not flip the
  // cursor in the sixth. The flipping update adds its own 100 after the restart, so the next flip
  // comes six updates later, in the thirteenth.
  for (int frame = 0; frame < 14; ++frame) {
    UpdateTextField(field);
    phases += field.cursorOn ? '_' : '.';
  }
  // The timer reaches 600 after six updates and flips on the seventh, then restarts from 0.
  EXPECT_EQ(phases, "......______..");
  EXPECT_EQ(std::string(field.caption), " ");  // the blank phase overwrites the underscore
}

TEST_F(TextFieldTest, HiddenFieldsTimerStands) {
  field.blinkTimer = 300;
  field.visible = 0;
  // Two such updates would carry a running timer from 300 well past the half second, and would
  // also have moved the slide from its starting 180.
  SetFrameDelta(400);
  UpdateTextField(field);
  UpdateTextField(field);
  EXPECT_EQ(field.blinkTimer, 300);
  EXPECT_EQ(field.slide, 180);
}

TEST_F(TextFieldTest, DisabledFieldIgnoresThePointerAndDrawsGrey) {
  field.enabled = 0;
  // The same point starts an edit in an enabled field, so the refusal comes from the enabled flag
  // and not from a missed position.
  PressLeft({200, 120});
  EXPECT_FALSE(UpdateTextField(field));
  EXPECT_FALSE(gInputState.mouse.leftLatch);
  EXPECT_TRUE(SameColour(CaptionStateColour(field), CAPTION_GREY));
}

}  // namespace
