// The session's phases and every packet's handling; the stepping itself is the net match scene's.
#include "net/net_session.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/frame_clock.h"
#include "app/scene_manager.h"
#include "match/match.h"
#include "net/data_hash.h"
#include "text/language.h"
#include "net/state_checksum.h"
#include "platform/services.h"
#include "profiles/profile_store.h"

// Runs one network session as a phase machine over a single global record: packets, disconnects
// and time-outs move the phase, and the phase decides which packets are accepted. UpdateNetSession
// drives it once a frame, handling events held since the last frame, then freshly polled ones,
// before it acts on a desync, tries to start the match and checks for silence. The match scene
// reports inputs, checksums, key timings and the match's end through the later functions.
// EndNetSession and LeaveNetSession set the phase to Off, so code that calls a handler must check
// the phase before going on.
NetSession gNetSession;
NetLink gNetLink;

namespace {
// A fallback pace: until the host has its samples, each reply triggers the next echo at once, and
// this interval only restarts the chain after a loss. Afterwards it is the lobby's steady rate.
constexpr uint32_t ECHO_EVERY_MS = 100;
// The start waits for this many echoes, so that the input delay follows the round trip also when both players are
// ready at once (--play-as), and how much it varies.
constexpr size_t ROUND_TRIPS_BEFORE_START = 9;
// The least gap between unforced sends of inputs; a forced send ignores it.
constexpr uint32_t INPUTS_EVERY_MS = 50;
// The host's wait from sending the start to its first step. With a median round trip of 80 ms the
// joiner is told 300 - 40 = 260 ms, which with about 40 ms of travel ends at the same moment.
constexpr uint32_t START_LEAD_MS = 300;
// The longest a desync report holds up the game for the peer's summary.
constexpr uint32_t SUMMARY_WAIT_MS = 1000;
// Bounds both checksum queues: ours drops its oldest entry beyond this, theirs takes no new one
// while full.
constexpr size_t KEPT_CHECKSUMS = 16;
constexpr const char* DESYNC_FILE = "data\\desync.txt";

NetSession& S() { return gNetSession; }
// The stored start of the frame, not a running clock. A loop that waits inside one frame must read
// GameTickCount instead, and echo timing uses the link's own clock.
uint32_t Now() { return gFrameClock.frameStart; }

void Send(uint8_t channel, const Packet& packet) { gNetLink.Send(channel, EncodePacket(packet)); }

// The text is a format with at most two %s places; an unused second argument is ignored. Results
// longer than 511 characters are cut.
std::string Format(const char* text, const std::string& first, const std::string& second = "") {
  char line[512];
  std::snprintf(line, sizeof line, text, first.c_str(), second.c_str());
  return line;
}

void Box(const std::string& text) { GameMessageBox(nullptr, text.c_str(), Tr(Text::BoxNetCaption), MB_ICONWARNING); }

// The match is over: the connection no longer matters to anyone.
bool Quiet() { return S().phase == NetPhase::Over; }

// Why a peer is turned away: the joiner's box, and the host's line on its waiting screen.
struct Refusal {
  // Also the verdict: empty means the hellos agree, so each real mismatch needs a text here.
  std::string box;
  const char* brief = "";
};

// What differs between our hello and theirs; an empty box when nothing does.
Refusal HelloMismatch(const HelloPacket& theirs) {
  // The checks run from protocol to game version to data, and only the first difference is
  // reported.
  char line[512];
  if (theirs.protocol != NET_PROTOCOL_VERSION) {
    std::snprintf(line, sizeof line, Tr(Text::BoxNetOtherProtocol), static_cast<unsigned>(theirs.protocol),
                  static_cast<unsigned>(NET_PROTOCOL_VERSION));
    return {line, Tr(Text::NetBriefOtherProtocol)};
  }
  if (theirs.gameVersion != DURNAVEL_VERSION) {
    return {Format(Tr(Text::BoxNetOtherVersion), theirs.gameVersion, DURNAVEL_VERSION), Tr(Text::NetBriefOtherVersion)};
  }
  if (theirs.dataHash != DataFilesHash()) return {Tr(Text::BoxNetOtherData), Tr(Text::NetBriefOtherData)};
  return {};
}

// A host turns a joiner away and goes on waiting; a joiner gives up.
void Refuse(const Refusal& why) {
  if (!S().isHost) {
    EndNetSession("refused", why.box.c_str());
    return;
  }
  // The notice is what the host's player sees, since no box interrupts its waiting.
  S().notice = Format(Tr(Text::NetRefusedJoiner), why.brief);
  gNetLink.DropPeer();
  // Must be cleared, or the next joiner's hello would count as a second one and be rejected as a
  // bad packet.
  S().helloReceived = false;
  S().phase = NetPhase::Waiting;
}

SettingsPacket CurrentSettings() { return {gMatch.cellSize, gMatch.winsNeeded, gMatch.destructibleForts}; }

void ApplySettings(const SettingsPacket& settings) {
  gMatch.cellSize = settings.cellSize;
  gMatch.winsNeeded = settings.winsNeeded;
  gMatch.destructibleForts = settings.destructibleForts;
}

Profile RemotePlayer(const ReadyPacket& ready) {
  Profile profile{};
  // Cuts a nickname that is too long for the fixed array and always terminates it.
  std::snprintf(profile.nickname, sizeof profile.nickname, "%s", ready.nickname.c_str());
  profile.avatar = ready.avatar;
  profile.gamesPlayed = ready.gamesPlayed;
  profile.gamesWon = ready.gamesWon;
  profile.isComputer = ready.isComputer;
  return profile;
}

// Needs session.start, startTick, localSlot and remoteProfile filled in beforehand. Both machines
// come through here, the host from BeginIfBothReady and the joiner from its StartPacket, so
// whatever must be equal on both has to come from session.start.
void EnterNetMatch() {
  NetSession& session = S();
  const int32_t local = LocalNetSeat();
  const int32_t remote = 1 - local;
  gProfileStore.players[local] = gProfileStore.profiles[session.localSlot];
  gProfileStore.playerSlot[local] = session.localSlot;
  gProfileStore.players[remote] = RemotePlayer(session.remoteProfile);
  gMatch.storeSeat[local] = true;
  gMatch.storeSeat[remote] = false;
  // Saved before the next line overwrites them; swapping the two would keep the host's settings as
  // our own.
  session.ownSettings = CurrentSettings();
  ApplySettings(session.start.settings);
  gMatch.stepped = true;
  gMatch.stepSeed = session.start.seed;
  session.lockstep.Start(local, session.start.inputDelay);
  // Its own draws, so that a computer on this seat decides differently from one on the other.
  session.localSeat = StartLocalSeat(local, session.start.seed ^ (0x9E3779B9u * static_cast<uint32_t>(local + 1)));
  session.renderRandom = session.start.seed;
  session.ours.clear();
  session.theirs.clear();
  session.theirSummary.clear();
  session.desync.reset();
  session.phase = NetPhase::Playing;
  session.waitedSteps = 0;
  // Stands for no step yet, so that step 0 can still be told apart from the last one that waited.
  session.lastWaitedStep = UINT32_MAX;
  session.pauseAsked = false;
  session.lastKeys = 0;
  session.keyTimes.clear();
  session.keyDelayTotalMs = 0;
  session.keyDelayMaxMs = 0;
  session.keyDelays = 0;
  // Works the round trip back out of the lead, so that the joiner, which takes no samples, can
  // print it too. Halving and the floor at zero lose detail: a median of 81 prints as 80, and one
  // of 700 prints as 600.
  const uint32_t roundTrip = 2 * (START_LEAD_MS - session.start.leadMs);
  std::fprintf(stderr, "net: started delay=%d step_ms=%u rtt=%u", session.start.inputDelay, NET_STEP_MS, roundTrip);
  if (session.isHost) std::fprintf(stderr, " spread=%u", session.roundTripSpreadMs);
  std::fprintf(stderr, "\n");
  std::fflush(stderr);
  SwitchScene(SCENE_NET_MATCH);
}

// Tried from three places, because the last thing missing may be the peer's ready packet, the
// local choice or an echo timed between frames. Entering the match moves the phase to Playing, so
// a later call does nothing.
void BeginIfBothReady() {
  NetSession& session = S();
  if (!session.isHost || !session.localReady || !session.remoteReady || session.phase != NetPhase::Lobby) return;
  if (session.roundTrips.size() < ROUND_TRIPS_BEFORE_START) return;
  std::vector<uint32_t> sorted(session.roundTrips.begin(), session.roundTrips.end());
  std::sort(sorted.begin(), sorted.end());
  // OnEcho keeps no more than nine samples, so this is index 4 with four on either side, and a
  // single late echo hardly moves it.
  session.roundTripMs = sorted[sorted.size() / 2];
  session.roundTripSpreadMs = RoundTripSpread(sorted);
  // Read again here rather than taken from the lobby's packet, so the match runs on the host's
  // values as they are at the start.
  session.start.settings = CurrentSettings();
  session.start.seed = Now();
  session.start.inputDelay = InputDelayForRoundTrips(sorted);
  // The joiner hears of the start half a round trip later and waits that much less.
  session.start.leadMs = START_LEAD_MS - std::min(session.roundTripMs / 2, START_LEAD_MS);
  // The packet carries the same session.start that EnterNetMatch reads next, so every field must
  // be set before this line.
  Send(CHANNEL_RELIABLE, session.start);
  session.startTick = Now() + START_LEAD_MS;
  EnterNetMatch();
}

void SendEcho() {
  S().lastEchoTick = Now();
  // Unreliable: on the reliable channel one lost echo would hold back every later one until ENet resends it.
  Send(CHANNEL_INPUTS, EchoPacket{false, gNetLink.ClockMs()});
}

// Blocks the frame until the peer's summary is there, the peer is gone or the wait runs out, then
// writes the report either way. Other events polled meanwhile are dropped, which is acceptable
// only because the caller ends the session right afterwards.
void WriteDesyncReport(uint32_t step, const std::string& ours) {
  NetSession& session = S();
  const uint32_t until = GameTickCount() + SUMMARY_WAIT_MS;
  // The signed difference survives the tick counter's wrap: with until at 5 and the clock at
  // 4294967290 it is still 11 ms.
  while (session.theirSummary.empty() && gNetLink.HasPeer() && static_cast<int32_t>(until - GameTickCount()) > 0) {
    for (const LinkEvent& event : gNetLink.Poll(50)) {
      Packet packet;
      if (event.kind != LinkEvent::Kind::Received || !DecodePacket(event.bytes.data(), event.bytes.size(), packet)) {
        continue;
      }
      if (const auto* summary = std::get_if<SummaryPacket>(&packet)) session.theirSummary = summary->text;
    }
  }
  char head[128];
  std::snprintf(head, sizeof head, "Desync at step %" PRIu32 "\n\nThis machine (%s):\n", step,
                session.isHost ? "host, red" : "joiner, blue");
  std::string report = head;
  report += ours;
  report += session.isHost ? "\nThe other machine (joiner, blue):\n" : "\nThe other machine (host, red):\n";
  report += session.theirSummary.empty() ? "(its summary did not arrive)\n" : session.theirSummary;
  SaveGameFile(DESYNC_FILE, report.data(), report.size());
}

// Does nothing unless CompareChecksums has noted a mismatch. It may end the session, so callers
// check the phase afterwards.
void EndOnDesync() {
  if (!S().desync) return;
  const NetChecksum ours = *S().desync;
  S().desync.reset();
  // Sent before our own wait begins, because the peer may be waiting for it to complete its
  // report.
  Send(CHANNEL_RELIABLE, SummaryPacket{ours.summary});
  WriteDesyncReport(ours.step, ours.summary);
  EndNetSession("desync", Format(Tr(Text::BoxNetDesync), ResolveGamePath(DESYNC_FILE)).c_str());
}

// Notes a mismatch for EndOnDesync, which must wait until the events already polled are handled: the peer's summary
// may be among them, and the report's own wait would never see it.
void CompareChecksums() {
  // Walks both queues in step order. With ours at 30 and 60 and theirs at 60, our 30 is dropped
  // and the two 60s are compared; with ours at 90 and theirs at 60, theirs is dropped as there is
  // nothing left to match it.
  NetSession& session = S();
  while (!session.theirs.empty() && !session.desync) {
    const ChecksumPacket theirs = session.theirs.front();
    while (!session.ours.empty() && session.ours.front().step < theirs.step) session.ours.pop_front();
    if (session.ours.empty() || session.ours.front().step != theirs.step) {
      // Ours for that step is still to come, or the peer claims a step we passed without a checksum.
      if (session.ours.empty() && theirs.step >= session.lockstep.NextStep()) return;
      session.theirs.pop_front();
      continue;
    }
    if (session.ours.front().value != theirs.value) {
      // Our entry is kept, not the peer's, because only ours has the summary text. A noted desync
      // also stops further comparing, so the first difference found is the one reported.
      session.desync = session.ours.front();
      return;
    }
    session.theirs.pop_front();
  }
}

// The one way into the lobby, for host and joiner alike. A mismatch leaves through Refuse, which
// for a joiner has already closed the session on return.
void OnHello(const HelloPacket& hello) {
  const Refusal mismatch = HelloMismatch(hello);
  if (!mismatch.box.empty()) {
    Refuse(mismatch);
    return;
  }
  NetSession& session = S();
  session.helloReceived = true;
  session.notice.clear();
  session.phase = NetPhase::Lobby;
  // Both flags are cleared before the scene switch, so a ready state from an earlier session
  // cannot start this match.
  session.localReady = false;
  session.remoteReady = false;
  if (session.isHost) {
    session.settings = CurrentSettings();
    Send(CHANNEL_RELIABLE, session.settings);
    // Starts the chain of samples; OnEcho sends the next echo as each reply comes in.
    SendEcho();
  }
  SwitchScene(SCENE_NET_LOBBY);
}

// Answered, or timed, as it arrives (also between frames), so that the round trip is the link's and not the frames'.
// The start waits for the next frame.
void OnEcho(const EchoPacket& echo, uint32_t arrivedMs) {
  NetSession& session = S();
  if (!echo.reply) {
    // Returns the sender's own time unchanged, so the sender subtracts two readings of one clock
    // and the machines' clocks need not agree.
    Send(CHANNEL_INPUTS, EchoPacket{true, echo.sentAt});
  } else if (session.isHost && session.phase == NetPhase::Lobby) {
    // An echo sent at 5000 whose reply arrives at 5042 gives a sample of 42 ms. Replies that come
    // after the lobby are ignored, as the input delay is fixed by then.
    session.roundTrips.push_back(arrivedMs - echo.sentAt);
    if (session.roundTrips.size() > ROUND_TRIPS_BEFORE_START) session.roundTrips.pop_front();
    if (session.roundTrips.size() < ROUND_TRIPS_BEFORE_START) SendEcho();
  }
}

// True when the packet was one this phase may get.
bool OnPacket(const Packet& packet, uint32_t arrivedMs) {
  // A false result is treated by OnReceived like bytes that do not decode, and usually ends the
  // session. A packet that can rightly arrive early or late must therefore return true even when
  // it is ignored.
  NetSession& session = S();
  const bool inMatch = session.phase == NetPhase::Playing || session.phase == NetPhase::Over;
  if (const auto* hello = std::get_if<HelloPacket>(&packet)) {
    if (session.helloReceived) return false;
    OnHello(*hello);
    return true;
  }
  // From here on the peer is known to run the same protocol, game version and data.
  if (!session.helloReceived) return false;
  if (const auto* ready = std::get_if<ReadyPacket>(&packet)) {
    if (session.phase != NetPhase::Lobby) return false;
    session.remoteProfile = *ready;
    session.remoteReady = true;
    BeginIfBothReady();
  } else if (const auto* settings = std::get_if<SettingsPacket>(&packet)) {
    if (session.isHost) return false;
    session.settings = *settings;
  } else if (const auto* start = std::get_if<StartPacket>(&packet)) {
    // The host's ready packet precedes its start on the same reliable channel, so a start without
    // it, or before our own ready, is out of order.
    if (session.isHost || session.phase != NetPhase::Lobby || !session.localReady || !session.remoteReady) return false;
    // With a lead of 260 ms, a packet handled 10 ms after its arrival leaves 250 ms from now.
    session.start = *start;
    // From its arrival, not from this frame: the host's clock started as it sent, and the two must run together.
    session.startTick = Now() + start->leadMs - (gNetLink.ClockMs() - arrivedMs);
    EnterNetMatch();
  } else if (const auto* inputs = std::get_if<InputsPacket>(&packet)) {
    if (!inMatch) return true;  // keys sent before our start arrived; they come again
    session.lockstep.ReceiveAck(inputs->stepsHeld);
    session.lockstep.ReceiveRemote(inputs->run);
  } else if (const auto* checksum = std::get_if<ChecksumPacket>(&packet)) {
    if (!inMatch) return false;
    // The limit keeps a peer far ahead of us, or one that floods, from growing the queue without
    // end.
    if (session.theirs.size() < KEPT_CHECKSUMS) session.theirs.push_back(*checksum);
    CompareChecksums();
  } else if (std::holds_alternative<LeavePacket>(packet)) {
    if (!Quiet()) EndNetSession("left", Tr(Text::BoxNetPeerLeft));
  } else if (const auto* summary = std::get_if<SummaryPacket>(&packet)) {
    // Kept in any phase after the hello, since it may come before we have noticed the desync
    // ourselves.
    session.theirSummary = summary->text;
  } else if (const auto* echo = std::get_if<EchoPacket>(&packet)) {
    OnEcho(*echo, arrivedMs);
  }
  return true;
}

void OnReceived(const LinkEvent& event) {
  NetSession& session = S();
  // Set before decoding, so even a packet that is then rejected counts as a sign of life.
  session.lastHeardTick = Now();
  Packet packet;
  if (DecodePacket(event.bytes.data(), event.bytes.size(), packet) && OnPacket(packet, event.atMs)) return;
  if (Quiet()) return;
  // Before the hellos agree, a host only drops the stranger and keeps waiting; after that the same
  // garbage ends the session.
  if (!session.helloReceived) {
    Refuse({Format(Tr(Text::BoxNetNotOurGame), session.address), Tr(Text::NetBriefNotOurGame)});
  } else {
    EndNetSession("bad-packet", Tr(Text::BoxNetBadPacket));
  }
}

// What a lost connection means depends on the phase: nothing to a waiting host or after the match,
// no answer to a joiner still connecting, and a lost connection otherwise.
void OnDisconnected() {
  NetSession& session = S();
  if (Quiet()) return;
  switch (session.phase) {
    case NetPhase::Waiting:
      session.helloReceived = false;
      return;
    case NetPhase::Connecting:
      EndNetSession("no-answer", Format(Tr(Text::BoxNetNoAnswer), session.address).c_str());
      return;
    default:
      EndNetSession("lost", Tr(Text::BoxNetConnectionLost));
  }
}

// The scene each phase shows; another one means the player went elsewhere (F1 lands on the main menu).
bool SceneFitsPhase() {
  const int32_t scene = gSceneManager.current;
  switch (S().phase) {
    case NetPhase::Waiting:
    case NetPhase::Connecting: return scene == SCENE_NET_WAIT;
    case NetPhase::Lobby: return scene == SCENE_NET_LOBBY;
    case NetPhase::Playing: return scene == SCENE_NET_MATCH;
    case NetPhase::Over: return scene == SCENE_RESULTS;
    case NetPhase::Off: return true;
  }
  return true;
}

// Resets only the link and the phase. The other fields keep their values until Open, OnHello or
// EnterNetMatch sets them again.
void Close() {
  gNetLink.Close();
  S().phase = NetPhase::Off;
}

void Open(bool isHost) {
  NetSession& session = S();
  session.isHost = isHost;
  session.helloReceived = false;
  session.notice.clear();
  session.roundTripMs = 0;
  session.roundTrips.clear();
  // Events held from an earlier session must not be replayed into this one.
  session.arrived.clear();
  session.lastHeardTick = Now();
  session.phase = isHost ? NetPhase::Waiting : NetPhase::Connecting;
  SwitchScene(SCENE_NET_WAIT);
}
}  // namespace

bool StartHosting(uint16_t port) {
  // The port is opened before any session field changes, so a failure leaves the session as it
  // was.
  if (!gNetLink.Host(port)) {
    char line[128];
    std::snprintf(line, sizeof line, Tr(Text::BoxNetPortInUse), static_cast<unsigned>(port));
    Box(line);
    return false;
  }
  Open(true);
  return true;
}

bool StartJoining(const std::string& address) {
  std::string host;
  uint16_t port = 0;
  // The order matters: host and port are filled in by SplitAddress, and Join is not tried when
  // that fails.
  if (!SplitAddress(address, host, port) || !gNetLink.Join(host, port)) {
    Box(Format(Tr(Text::BoxNetNoAddress), address));
    return false;
  }
  S().address = address;
  Open(false);
  return true;
}

void StartRequestedNetworkPlay() {
  const NetworkRequest request = TakeNetworkRequest();
  // Zero means the command line gave no value. Both settings are stored before hosting starts,
  // because the host later sends whatever gMatch holds.
  if (request.winsNeeded != 0) gMatch.winsNeeded = request.winsNeeded;
  if (request.cellSize != 0) gMatch.cellSize = request.cellSize;
  S().playAs = request.playAs;
  if (request.mode == NetworkRequest::Mode::Host) StartHosting(request.port != 0 ? request.port : NET_DEFAULT_PORT);
  if (request.mode == NetworkRequest::Mode::Join) StartJoining(request.address);
}

bool NetSessionActive() { return S().phase != NetPhase::Off; }

int32_t LocalNetSeat() { return S().isHost ? 0 : 1; }

void UpdateNetSession() {
  NetSession& session = S();
  if (session.phase == NetPhase::Off) return;
  if (!SceneFitsPhase()) {
    LeaveNetSession();
    return;
  }
  // Held events arrived first, so they are handled first; the swap also empties the list for the
  // next wait between frames.
  std::vector<LinkEvent> events = std::exchange(session.arrived, {});
  for (LinkEvent& event : gNetLink.Poll()) events.push_back(std::move(event));
  for (const LinkEvent& event : events) {
    switch (event.kind) {
      case LinkEvent::Kind::Connected:
        session.lastHeardTick = Now();
        // Each side sends its hello as soon as it is connected, without waiting for the other's.
        Send(CHANNEL_RELIABLE, HelloPacket{NET_PROTOCOL_VERSION, DURNAVEL_VERSION, DataFilesHash()});
        break;
      case LinkEvent::Kind::Received: OnReceived(event); break;
      case LinkEvent::Kind::Disconnected: OnDisconnected(); break;
    }
    // A handler may have closed the session, and the events left over belong to a connection that
    // is gone.
    if (session.phase == NetPhase::Off) return;
  }
  EndOnDesync();
  if (session.phase == NetPhase::Off) return;
  // Echoes timed between frames do not start the match themselves, so the start they made possible
  // happens here.
  BeginIfBothReady();
  if (session.phase == NetPhase::Off) return;
  // The peer may end the match steps after us and still lack our last keys: keep repeating what it has not
  // acknowledged until the results screen is left, or it waits for them until it calls the connection lost.
  if (session.phase == NetPhase::Over) SendNetInputs(false);
  // Waiting and Connecting have no silence limit here; a failed attempt to connect shows up as a
  // Disconnected event instead.
  const bool heardOf = session.phase == NetPhase::Lobby || session.phase == NetPhase::Playing;
  if (heardOf && Now() - session.lastHeardTick > NET_LOST_AFTER_MS) {
    EndNetSession("lost", Tr(Text::BoxNetConnectionLost));
    return;
  }
  // Doubles as the lobby's keep-alive: the joiner hears the echo and the host hears its reply, so
  // neither times out while the players choose.
  if (session.phase == NetPhase::Lobby && session.isHost && Now() - session.lastEchoTick >= ECHO_EVERY_MS) SendEcho();
}

// Handles nothing but echoes, so no scene changes or session ends between frames. Echoes can thus
// overtake packets that arrived before them, while the held events keep their order among
// themselves.
void ServeNetBetweenFrames(uint32_t waitMs) {
  NetSession& session = S();
  for (LinkEvent& event : gNetLink.Poll(waitMs)) {
    Packet packet;
    // Before the hello an echo is held like the rest, so that the usual check judges it in the
    // next frame.
    const bool echo = event.kind == LinkEvent::Kind::Received && session.helloReceived &&
                      DecodePacket(event.bytes.data(), event.bytes.size(), packet) &&
                      std::holds_alternative<EchoPacket>(packet);
    if (echo) {
      session.lastHeardTick = Now();
      OnEcho(std::get<EchoPacket>(packet), event.atMs);
    } else {
      session.arrived.push_back(std::move(event));
    }
  }
}

// The slot must be a valid index into the profiles. The first choice stands: later calls, or calls
// outside the lobby, are ignored.
void MarkNetReady(int32_t slot) {
  NetSession& session = S();
  if (session.phase != NetPhase::Lobby || session.localReady) return;
  session.localSlot = slot;
  session.localReady = true;
  const Profile& profile = gProfileStore.profiles[slot];
  ReadyPacket ready;
  // The length is bounded by the array, so a nickname that fills it without a terminator is not
  // read past its end.
  ready.nickname.assign(profile.nickname, strnlen(profile.nickname, sizeof profile.nickname));
  // A stored value outside the range goes out as AVATAR_NONE, and the negative counts below go out
  // as 0.
  ready.avatar = profile.avatar >= 0 && profile.avatar <= AVATAR_NONE ? profile.avatar : AVATAR_NONE;
  ready.gamesPlayed = std::max(profile.gamesPlayed, 0);
  ready.gamesWon = std::max(profile.gamesWon, 0);
  ready.isComputer = profile.isComputer != 0;
  // Must go before the start that BeginIfBothReady may send, as the joiner rejects a start from a
  // host it does not know to be ready.
  Send(CHANNEL_RELIABLE, ready);
  BeginIfBothReady();
}

void LeaveNetSession() {
  if (S().phase == NetPhase::Off) return;
  Send(CHANNEL_RELIABLE, LeavePacket{});
  Close();
  // UpdateNetSession also calls this when the player has already gone to the main menu, which then
  // needs no switch.
  if (gSceneManager.current != SCENE_MAIN_MENU) SwitchScene(SCENE_MAIN_MENU);
}

void EndNetSession(const char* reason, const char* text) {
  std::fprintf(stderr, "net: ended reason=%s\n", reason);
  std::fflush(stderr);
  // Closed before the box opens, so the phase is already Off while the player reads it. The peer
  // gets no leave packet from here.
  Close();
  Box(text);
  SwitchScene(SCENE_MAIN_MENU);
}

void SendNetInputs(bool force) {
  NetSession& session = S();
  if (!force && Now() - session.lastSentTick < INPUTS_EVERY_MS) return;
  // A forced send restarts the interval too, so the next unforced one waits the full 50 ms.
  session.lastSentTick = Now();
  // Carries everything the peer has not acknowledged, so a lost datagram is made good by the next
  // one without a resend.
  Send(CHANNEL_INPUTS, InputsPacket{session.lockstep.RemoteStepsHeld(), session.lockstep.Unacknowledged()});
}

// Call it while the match state is exactly that of this step, since the checksum and the summary
// are taken here. It can end the session.
void NoteNetChecksum(uint32_t step) {
  NetSession& session = S();
  NetChecksum checksum{step, StateChecksum(), DescribeMatchState()};
  Send(CHANNEL_RELIABLE, ChecksumPacket{step, checksum.value});
  // Moved only after the value has been sent. The peer's checksum for this step may already be
  // queued, hence the comparison below.
  session.ours.push_back(std::move(checksum));
  while (session.ours.size() > KEPT_CHECKSUMS) session.ours.pop_front();
  CompareChecksums();
  EndOnDesync();
}

void NoteNetKeysScheduled(uint32_t step, uint8_t keys) {
  NetSession& session = S();
  if (keys == session.lastKeys) return;
  session.lastKeys = keys;
  // When the list is full the change goes untimed, which affects only the printed delays, not the
  // match.
  if (session.keyTimes.size() < MAX_UNACKED_INPUTS) session.keyTimes.push_back({step, gNetLink.ClockMs()});
}

// A change scheduled for step 40 at 1000 ms and run at 1060 ms adds 60 ms. Entries for earlier
// steps are dropped uncounted, so the front stays at or ahead of the current step.
void NoteNetStepRun(uint32_t step) {
  NetSession& session = S();
  while (!session.keyTimes.empty() && session.keyTimes.front().step <= step) {
    if (session.keyTimes.front().step == step) {
      const uint32_t delay = gNetLink.ClockMs() - session.keyTimes.front().atMs;
      session.keyDelayTotalMs += delay;
      session.keyDelayMaxMs = std::max(session.keyDelayMaxMs, delay);
      ++session.keyDelays;
    }
    session.keyTimes.pop_front();
  }
}

void NoteNetMatchOver(uint32_t step) {
  // Set before the checksum goes out, so that a peer leaving from now on raises no box. A desync
  // in this last checksum still ends the session.
  S().phase = NetPhase::Over;
  NoteNetChecksum(step);
  if (S().phase != NetPhase::Over) return;  // the last checksum showed a desync
  const NetChecksum& last = S().ours.back();
  const NetSession& session = S();
  // The mean in whole milliseconds, or 0 when no key change was timed, which avoids dividing by
  // zero.
  const uint32_t keyDelay = session.keyDelays == 0 ? 0 : session.keyDelayTotalMs / session.keyDelays;
  std::fprintf(stderr, "net: over step=%" PRIu32 " checksum=%016" PRIx64 " winner=%s waited=%d sent=%" PRIu32
               " received=%" PRIu32 " datagrams_sent=%" PRIu32 " datagrams_received=%" PRIu32 " key_ms=%" PRIu32
               " key_max_ms=%" PRIu32 "\n",
               step, last.value, gMatch.wins[0] > gMatch.wins[1] ? "red" : "blue", session.waitedSteps,
               gNetLink.BytesSent(), gNetLink.BytesReceived(), gNetLink.DatagramsSent(), gNetLink.DatagramsReceived(),
               keyDelay, session.keyDelayMaxMs);
  std::fflush(stderr);
}

void ResetNetSession() {
  // The link is a separate global, so clearing the session alone would leave it open.
  gNetLink.Close();
  S() = NetSession{};
}
