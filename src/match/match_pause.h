// Pausing a match: while it is paused no game step runs, so no timer, shot or random draw moves on.
//
// The frame that pauses still runs its game step (its time was played); the frame that resumes runs none (its time was
// paused). So a paused stretch adds nothing to any timer, however the frames around it are timed. A stepped (network)
// match reads no pause key: a step whose keys carry STEP_PAUSE_BIT for either seat toggles it, on both machines.
#pragma once

// Takes the pause keys this frame: Pause, and P unless a human player drives with it.
bool TakePauseKeyPress();

void PauseMatch();
void ResumeMatch();
void ToggleMatchPause();

// The window lost the focus: a running match pauses, and stays paused until a player resumes it. A stepped match
// does not, as paused on one machine alone the two would part; its session asks both through the step instead.
void PauseMatchOnFocusLoss();
// True once after a running stepped match lost the focus: its session is to ask for the pause.
bool TakeFocusLossPause();
