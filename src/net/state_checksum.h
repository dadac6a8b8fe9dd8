// The match state two machines compare to find a desync: tanks, forts, shots, wins and a running hash of changed cells.
#pragma once

#include <cstdint>
#include <string>

// Starts the running cell hash afresh; before each network match's first step.
void ResetStateChecksum();

// Folds the cells written since the last call into the running cell hash, then hashes it with everything else that
// decides how the match goes on. Both machines must call it after the same steps.
uint64_t StateChecksum();

// A few lines for a person comparing two machines' states in a desync report.
std::string DescribeMatchState();
