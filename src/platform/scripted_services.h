// Test control of the scripted tick count and message boxes.
#pragma once

namespace platform {

// System ticks, real boxes again, and an empty box log.
void ResetScriptedServices();

}  // namespace platform
