// Control of what stands in for the tick count, message boxes and file saves: for tests and the command line.
#pragma once

#include "platform/services.h"
#include "platform/test_hooks.h"

namespace platform {

// True while a test sets the tick count (platform_test::UseManualTicks).
bool TicksAreManual();

// System ticks, the default frame cap, real boxes again, no preset answer, an empty box log and no save faults.
void ResetScriptedServices();

// The next Yes/No box is answered with `answer` and not shown: how the command line answers the start-up question.
void PresetNextQuestion(int answer);

// What TakeNetworkRequest hands the game: the command line's choice, or a test's.
void PresetNetworkRequest(const NetworkRequest& request);

// The fault a test set for this step of SaveGameFile.
platform_test::SaveFault SaveFaultAt(platform_test::SaveStep step);

}  // namespace platform
