// Message boxes' test control.
#pragma once

namespace platform {

// Real boxes again, no preset answer, and an empty log.
void ResetMessageBoxes();

// The next Yes/No box is answered with `answer` and not shown: how the command line answers the start-up question.
void PresetNextQuestion(int answer);

}  // namespace platform
