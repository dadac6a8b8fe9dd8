// Both seats' key runs, grown at their ends as keys are scheduled here and arrive from the peer.
#include "net/lockstep.h"

#include <algorithm>

uint32_t RoundTripSpread(const std::vector<uint32_t>& sortedRoundTripsMs) {
  const size_t count = sortedRoundTripsMs.size();
  return count >= 4 ? sortedRoundTripsMs[count - 2] - sortedRoundTripsMs[1] : 0;
}

int32_t InputDelayForRoundTrips(const std::vector<uint32_t>& sortedRoundTripsMs) {
  const uint32_t median = sortedRoundTripsMs[sortedRoundTripsMs.size() / 2];
  uint32_t steps = median / 2 / NET_STEP_MS + 1;
  const uint32_t spread = RoundTripSpread(sortedRoundTripsMs);
  if (spread > NET_STEP_MS / 2) steps += (spread / 2 + NET_STEP_MS - 1) / NET_STEP_MS + 1;
  return static_cast<int32_t>(std::min<uint32_t>(steps, MAX_INPUT_DELAY_STEPS));
}

void Lockstep::Start(int32_t localSeat, int32_t inputDelay) {
  localSeat_ = localSeat;
  inputDelay_ = std::clamp(inputDelay, 1, MAX_INPUT_DELAY_STEPS);
  nextStep_ = 0;
  peerHolds_ = static_cast<uint32_t>(inputDelay_);
  local_.assign(static_cast<size_t>(inputDelay_), 0);
  remote_.assign(static_cast<size_t>(inputDelay_), 0);
}

bool Lockstep::PushLocal(uint8_t keys) {
  if (local_.size() - peerHolds_ >= MAX_UNACKED_INPUTS) return false;
  local_.push_back(keys & STEP_BITS_MASK);
  return true;
}

void Lockstep::ReceiveRemote(const InputRun& run) {
  if (run.firstStep > remote_.size()) return;
  // A peer that plays by the rules leads by two input delays at most; keys past that are not held, so not acknowledged.
  const size_t limit = nextStep_ + MAX_UNACKED_INPUTS + 2 * MAX_INPUT_DELAY_STEPS;
  for (size_t index = remote_.size() - run.firstStep; index < run.keys.size() && remote_.size() < limit; ++index) {
    remote_.push_back(run.keys[index] & STEP_BITS_MASK);
  }
}

void Lockstep::ReceiveAck(uint32_t stepsHeld) {
  // An acknowledgement of keys we never sent would let the window run past what the peer can hold.
  peerHolds_ = std::clamp<uint32_t>(stepsHeld, peerHolds_, static_cast<uint32_t>(local_.size()));
}

InputRun Lockstep::Unacknowledged() const {
  InputRun run;
  run.firstStep = peerHolds_;
  run.keys.assign(local_.begin() + peerHolds_, local_.end());
  return run;
}

bool Lockstep::CanStep() const { return nextStep_ < local_.size() && nextStep_ < remote_.size(); }

StepKeys Lockstep::TakeStep() {
  StepKeys keys;
  keys.held[localSeat_] = local_[nextStep_];
  keys.held[1 - localSeat_] = remote_[nextStep_];
  ++nextStep_;
  return keys;
}
