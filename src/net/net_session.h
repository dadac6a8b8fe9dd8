// A network session from the first knock to the return to the main menu: the connection, the handshake, both
// players' profiles, the start of the match, its inputs and checksums, and how it ends.
//
// The host waits on a port; the joiner connects. Both send a hello (magic word, protocol version, game version, data
// hash) and refuse a peer whose hello differs, saying what differs; a host then goes on waiting. Then each machine
// picks its own profile and says so (ReadyPacket); the host sends its settings at once and, when both are ready, the
// start (seed, input delay, when). The host plays red (seat 0), the joiner blue (seat 1). During the match the net
// match scene steps the match from the session's lockstep; every second both send a checksum, and a mismatch ends the
// session with a desync report. A leaving peer, a lost connection or a bad packet ends it too: a box, then the main
// menu. After the match's end nothing that happens to the connection is reported any more.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "net/enet_link.h"
#include "net/lockstep.h"
#include "net/packet.h"
#include "net/seat_keys.h"

enum class NetPhase {
  Off,
  Waiting,     // a host without a peer
  Connecting,  // a joiner before the host answered
  Lobby,       // hellos agree; the players pick their profiles
  Playing,     // the match runs (or waits for its start tick)
  Over,        // the match has ended; the results screen shows
};

struct NetChecksum {
  uint32_t step = 0;
  uint64_t value = 0;
  std::string summary;  // ours only: the state at that step, for a desync report
};

// When this machine scheduled a change of its seat's keys, on the link's clock.
struct NetKeyTime {
  uint32_t step = 0;
  uint32_t atMs = 0;
};

struct NetSession {
  NetPhase phase = NetPhase::Off;
  bool isHost = false;
  std::string address;  // what the joiner connects to, as typed
  std::string notice;   // the host's note about the last joiner it refused
  bool helloReceived = false;
  bool localReady = false;
  bool remoteReady = false;
  int32_t localSlot = 0;
  ReadyPacket remoteProfile;
  SettingsPacket settings;  // the host's
  StartPacket start;
  uint32_t startTick = 0;
  uint32_t lastHeardTick = 0;
  uint32_t lastSentTick = 0;
  uint32_t lastEchoTick = 0;
  uint32_t roundTripMs = 0;       // the median of roundTrips as the match starts
  uint32_t roundTripSpreadMs = 0;  // and how much they varied
  std::deque<uint32_t> roundTrips;  // the host's latest echo samples in the lobby
  std::vector<LinkEvent> arrived;  // read between frames, for the next frame
  Lockstep lockstep;
  LocalSeat localSeat;
  uint32_t renderRandom = 1;
  std::deque<NetChecksum> ours;
  std::deque<ChecksumPacket> theirs;
  std::optional<NetChecksum> desync;  // ours, where the peer's differed; acted on once the polled events are handled
  std::string theirSummary;
  // The settings this machine had before the host's replaced them for the match.
  SettingsPacket ownSettings;
  std::string playAs;  // the profile the command line chose: picked and made ready as the lobby opens
  int32_t waitedSteps = 0;  // steps the clock made due that had to wait for the peer's keys
  uint32_t lastWaitedStep = UINT32_MAX;
  bool pauseAsked = false;  // this machine's pause key or focus loss, for the next step it schedules
  // From a change of this seat's keys to the step that applies it, for the match's end line.
  uint8_t lastKeys = 0;
  std::deque<NetKeyTime> keyTimes;
  uint32_t keyDelayTotalMs = 0;
  uint32_t keyDelayMaxMs = 0;
  uint32_t keyDelays = 0;
};

extern NetSession gNetSession;
extern NetLink gNetLink;

// Opens the port and shows the waiting screen; false (and a box) when the port cannot be opened.
bool StartHosting(uint16_t port);
// "name" or "name:port"; shows the connecting screen; false (and a box) when the address does not resolve.
bool StartJoining(const std::string& address);
// What the command line asked for (--host, --join), at the first window.
void StartRequestedNetworkPlay();
bool NetSessionActive();
int32_t LocalNetSeat();

// Once a frame, before the scene's own update: the network's news, the time-outs and the keep-alive.
void UpdateNetSession();
// While the frame waits for its time (BetweenFramesWork): reads the link for up to waitMs, answers and times the
// lobby's echoes at once and keeps everything else for the next frame's UpdateNetSession.
void ServeNetBetweenFrames(uint32_t waitMs);
// The local player chose this profile slot and is ready to play.
void MarkNetReady(int32_t slot);
// Escape or Cancel: tells the peer, closes, back to the main menu.
void LeaveNetSession();
// A box with this text, the connection closed, back to the main menu. The reason goes to standard error as
// "net: ended reason=...", for whoever runs two games unattended.
void EndNetSession(const char* reason, const char* text);

// The net match scene's part: sends our keys and acknowledgements when due, and the checksum of a step when due.
void SendNetInputs(bool force);
void NoteNetChecksum(uint32_t step);
// For the key delay on the match's end line: this seat's keys as scheduled for a step, and each step as it runs.
void NoteNetKeysScheduled(uint32_t step, uint8_t keys);
void NoteNetStepRun(uint32_t step);
// Once the match has ended: its last checksum goes out, and the session lets the connection go quietly from then on.
void NoteNetMatchOver(uint32_t step);

// Back to the program-start state, closing any connection; for tests.
void ResetNetSession();
