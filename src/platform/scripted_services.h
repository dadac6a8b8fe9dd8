// Control of what stands in for the tick count, message boxes and file saves: for tests and the command line.
#pragma once

#include <optional>

#include "platform/services.h"
#include "platform/test_hooks.h"

namespace platform {

// True while a test sets the tick count (platform_test::UseManualTicks).
bool TicksAreManual();

// System ticks, the default frame cap, real boxes again, no preset answer, an empty box log, no save faults, a Slovak
// system language and no language option.
void ResetScriptedServices();

// The next Yes/No box is answered with `answer` and not shown: how the command line answers the start-up question.
void PresetNextQuestion(int answer);

// What the backend beneath GameSystemLanguage reports: on Linux the environment's locale for messages, on Windows the
// user's interface language, as a lower-case ISO 639 code; "" when unknown.
std::string SystemLanguage();

// The language the command line asked for, which GameLanguageOption reports.
void PresetLanguageOption(const std::string& code);

// The own view the command line asked for, which GameOwnViewOption reports.
void PresetOwnViewOption(bool ownView);

// The frame cap the command line asked for, which GameFrameCapOption reports.
void PresetFrameCapOption(std::optional<int> framesPerSecond);

// The scaling and window factor the command line asked for, which GameScalingOption and GameWindowScaleOption report.
void PresetPictureOptions(std::optional<int> scaling, std::optional<int> windowScale);
// What TakeNetworkRequest hands the game: the command line's choice, or a test's.
void PresetNetworkRequest(const NetworkRequest& request);

// The fault a test set for this step of SaveGameFile.
platform_test::SaveFault SaveFaultAt(platform_test::SaveStep step);

}  // namespace platform
