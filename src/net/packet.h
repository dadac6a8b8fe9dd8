// The network match's packets as bytes and back. Every packet from the network is untrusted: the decoder checks the
// magic word, every length and count against its limit and every value against its range before anything is kept,
// and refuses the whole packet (false) on the first fault, so nothing past its end is ever read.
//
// A packet is one kind byte, then the kind's fields, little-endian. Texts are a length byte and that many bytes.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "net/lockstep.h"

// "DRNV" on the wire: a hello that does not start with it comes from another program.
constexpr uint32_t NET_MAGIC = 0x564E5244;
// Bump whenever a packet's layout or the lockstep rules change.
constexpr uint16_t NET_PROTOCOL_VERSION = 2;
constexpr size_t MAX_VERSION_TEXT = 32;
constexpr size_t MAX_NICKNAME_TEXT = 64;
constexpr size_t MAX_SUMMARY_TEXT = 2048;
constexpr size_t MAX_PACKET_BYTES = MAX_SUMMARY_TEXT + 16;

enum class PacketKind : uint8_t {
  Hello = 1,
  Ready = 2,
  Start = 3,
  Inputs = 4,
  Checksum = 5,
  Leave = 6,
  Summary = 7,
  Settings = 8,
  Echo = 9,
};

// The first packet each side sends: who it is, and what it must share with the peer to play the same match.
struct HelloPacket {
  uint16_t protocol = NET_PROTOCOL_VERSION;
  std::string gameVersion;
  uint64_t dataHash = 0;
};

// The profile one machine plays with, as the other shows it (and never stores).
struct ReadyPacket {
  std::string nickname;
  int32_t avatar = 0;
  int32_t gamesPlayed = 0;
  int32_t gamesWon = 0;
  bool isComputer = false;
};

// The host's match settings, which hold on both machines.
struct SettingsPacket {
  int32_t cellSize = 5;
  int32_t winsNeeded = 3;
  bool destructibleForts = true;
};

// The match both machines build, and when it starts.
struct StartPacket {
  SettingsPacket settings;
  uint32_t seed = 0;
  int32_t inputDelay = 1;
  uint32_t leadMs = 0;  // the host starts this long after sending; the joiner less half the round trip
};

// The sender's keys it has not seen acknowledged, and its acknowledgement of ours.
struct InputsPacket {
  uint32_t stepsHeld = 0;
  InputRun run;
};

struct ChecksumPacket {
  uint32_t step = 0;
  uint64_t value = 0;
};

struct LeavePacket {};

struct SummaryPacket {
  std::string text;
};

// The host's round-trip probe: the joiner sends it back as it came, with reply set.
struct EchoPacket {
  bool reply = false;
  uint32_t sentAt = 0;
};

// In PacketKind order.
using Packet = std::variant<HelloPacket, ReadyPacket, StartPacket, InputsPacket, ChecksumPacket, LeavePacket,
                            SummaryPacket, SettingsPacket, EchoPacket>;

// Texts longer than their limit are cut; key runs longer than MAX_UNACKED_INPUTS are cut to their oldest steps.
std::vector<uint8_t> EncodePacket(const Packet& packet);
// False on any fault; `packet` is then left as it was.
bool DecodePacket(const uint8_t* bytes, size_t size, Packet& packet);
