// Entry point of every test executable: silent audio unless a test asks for a real driver.
#include <gtest/gtest.h>

#include <cstdlib>

// The video and audio layers' message-bus client keeps one allocation the leak check cannot see freed. Defined here, in
// the one object every test executable links; weak, so a test folder's own list takes its place.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
