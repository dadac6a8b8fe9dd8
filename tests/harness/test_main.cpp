// Entry point of every test executable: silent audio unless a test asks for a real driver, and every test begins in
// the program-start state, whatever ran before it in the process.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include <cstdlib>

#include "harness.h"

// System libraries keep allocations the leak check cannot see freed: the message-bus client the video and audio layers
// load, the X11 message box's own bookkeeping inside SDL, and the software GL renderer and its code generator, which
// keep some per display connection. Defined here, in the one object every test links.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libSDL2-2.0.so\nleak:swrast_dri.so\nleak:libLLVM\n";
}

// The sanitizer's record of the thread-local blocks of libraries loaded at run time goes wrong for the GL stack's, and
// the leak check's thread tracer then crashes now and then on a busy machine. The static blocks are still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {
// Runs before the test's fixture is made, so its constructor and SetUp already see the program-start state.
class ProgramStartBeforeEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { harness::ResetGlobals(); }
};
}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
  harness::KeepProgramStartImage();
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
  // The GL stack unloads its driver when a display connection closes, and the leak report could then no longer name
  // the driver's allocations to suppress them; loaded here for good, it stays.
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#endif
#ifndef _WIN32
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // the SDL layer's; the Windows build plays on whatever device there is
#endif
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ProgramStartBeforeEachTest);
  return RUN_ALL_TESTS();
}
