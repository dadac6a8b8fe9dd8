// The lockstep schedule of a network match: which step runs next, both seats' keys per step, and what is still
// unacknowledged. It knows nothing of the network; whoever carries its inputs calls it with what arrived.
//
// Each machine schedules its own seat's keys for step N + inputDelay as its clock makes step N due, and runs a step
// only once both seats' keys for it are known. Steps below inputDelay run with no keys held on either seat. So neither
// machine gets more than one input delay ahead of the other, and neither holds more than a few dozen steps of keys
// that have not run.
#pragma once

#include <cstdint>
#include <vector>

#include "match/match.h"

// A network match's step length, the same on both machines.
constexpr uint32_t NET_STEP_MS = 16;
// Inputs in flight per direction: the newest local step may lead the peer's acknowledgement by at most this, which
// also bounds an input packet. Far above any delay the game plays with (a second of steps).
constexpr int32_t MAX_UNACKED_INPUTS = 64;
constexpr int32_t MAX_INPUT_DELAY_STEPS = 16;

// The input delay for the round trips measured before the start (sorted, at least one): half the median, rounded
// down to whole steps, plus one step, so that on a steady link it never exceeds half the round trip and one step. A
// link whose trips vary by more than half a step (the fastest and the slowest left out, so that one echo a busy
// machine held up does not count) gets spare steps: half the spread, rounded up, for its late packets, and one for a
// lost packet, whose keys come again in the next frame's.
int32_t InputDelayForRoundTrips(const std::vector<uint32_t>& sortedRoundTripsMs);
// How much those round trips vary, the fastest and the slowest left out (0 for fewer than four).
uint32_t RoundTripSpread(const std::vector<uint32_t>& sortedRoundTripsMs);

// A run of one seat's keys for consecutive steps.
struct InputRun {
  uint32_t firstStep = 0;
  std::vector<uint8_t> keys;
};

class Lockstep {
 public:
  // A fresh schedule for a match where this machine plays localSeat (0 red, 1 blue); inputDelay is clamped to
  // 1..MAX_INPUT_DELAY_STEPS.
  void Start(int32_t localSeat, int32_t inputDelay);

  int32_t LocalSeat() const { return localSeat_; }
  int32_t InputDelay() const { return inputDelay_; }
  // The step the next PushLocal schedules.
  uint32_t NextLocalStep() const { return static_cast<uint32_t>(local_.size()); }
  // The step TakeStep runs next.
  uint32_t NextStep() const { return nextStep_; }

  // False (nothing scheduled) while MAX_UNACKED_INPUTS of ours wait for the peer's acknowledgement.
  bool PushLocal(uint8_t keys);

  // Keys the peer scheduled, from a packet that passed the decoder. Steps known already are skipped; a run that
  // starts beyond the first unknown step would leave a hole and is ignored (a later packet repeats it), and so are keys
  // further ahead of NextStep than a peer keeping to the schedule can be.
  void ReceiveRemote(const InputRun& run);
  // The peer has our keys for every step below this one.
  void ReceiveAck(uint32_t stepsHeld);
  // What we acknowledge: we hold the peer's keys for every step below this one.
  uint32_t RemoteStepsHeld() const { return static_cast<uint32_t>(remote_.size()); }
  // Our keys the peer has not acknowledged, oldest first.
  InputRun Unacknowledged() const;

  // True when both seats' keys for NextStep are known.
  bool CanStep() const;
  // NextStep's keys by seat; advances NextStep. Only after CanStep.
  StepKeys TakeStep();

 private:
  int32_t localSeat_ = 0;
  int32_t inputDelay_ = 1;
  uint32_t nextStep_ = 0;
  uint32_t peerHolds_ = 0;
  std::vector<uint8_t> local_;
  std::vector<uint8_t> remote_;
};
