// The menu screens' program-start state, on demand.
#pragma once

// Every screen newly constructed and no failing snapshot allocation. For tests: the game itself never goes back.
void ResetUiModule();
