// Entry point of every test executable: silent audio unless a test asks for a real driver.
#include <gtest/gtest.h>

#include <cstdlib>

// System libraries keep allocations the leak check cannot see freed: the message-bus client the video and audio layers
// load, and the X11 message box's own bookkeeping inside SDL. Defined here, in the one object every test links.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libSDL2-2.0.so\n"; }

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
