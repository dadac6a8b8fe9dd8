// What the match writes over its picture: the banner naming a round's winner, and the veil of a paused match.
#pragma once

// While one tank is down the round is the other's; with both down the win is not yet decided and no banner shows.
void DrawRoundBanner();
// The picture dimmed, and the word that says why nothing moves.
void DrawPauseVeil();
