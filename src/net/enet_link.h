// The one connection of a network match, over ENet: a host waits on a UDP port for one peer, a joiner connects to an
// address. Channel RELIABLE carries the handshake, settings, profiles, checksums and leaving; channel INPUTS the key
// packets, unreliable and sequenced (each repeats what was not acknowledged, so a lost one costs nothing), and the
// lobby's round-trip echoes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t NET_DEFAULT_PORT = 27960;
constexpr uint8_t CHANNEL_RELIABLE = 0;
constexpr uint8_t CHANNEL_INPUTS = 1;
// A peer that has acknowledged nothing for this long is gone.
constexpr uint32_t NET_LOST_AFTER_MS = 5000;

struct LinkEvent {
  enum class Kind { Connected, Received, Disconnected };
  Kind kind = Kind::Received;
  uint8_t channel = 0;
  std::vector<uint8_t> bytes;
  uint32_t atMs = 0;  // when it was taken off the socket, on NetLink::ClockMs
};

struct _ENetHost;
struct _ENetPeer;

class NetLink {
 public:
  NetLink() = default;
  ~NetLink();
  NetLink(const NetLink&) = delete;
  NetLink& operator=(const NetLink&) = delete;

  // False when the port cannot be bound (in use, not allowed).
  bool Host(uint16_t port);
  // False when the address does not resolve or no socket can be had; connecting itself is reported by an event.
  bool Join(const std::string& address, uint16_t port);
  bool IsOpen() const { return host_ != nullptr; }
  bool HasPeer() const { return peer_ != nullptr; }

  // Everything that happened since the last poll, oldest first; waits up to waitMs in all for the first. A second
  // peer knocking while one is connected is turned away here and never reported.
  std::vector<LinkEvent> Poll(uint32_t waitMs = 0);
  // Dropped without a peer; goes on the wire at once.
  void Send(uint8_t channel, const std::vector<uint8_t>& bytes);
  // The peer is let go; a host goes on waiting for the next one.
  void DropPeer();
  // Sends what is queued, lets the peer go and closes the port.
  void Close();
  // Milliseconds on a clock finer than the game's tick counter, for timing the link.
  uint32_t ClockMs() const;
  // Everything ENet put on and took off the wire since the port was opened, its headers included.
  uint32_t BytesSent() const;
  uint32_t BytesReceived() const;
  // The UDP datagrams that carried them, each with 28 bytes of IP and UDP headers besides.
  uint32_t DatagramsSent() const;
  uint32_t DatagramsReceived() const;
  // The port really bound (for a host asked for port 0).
  uint16_t Port() const;

 private:
  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
};

// ENet set up once for the process (and taken down at its exit); false when the system refused.
bool EnsureEnet();

// Splits "name" and "name:port" (ENet speaks IPv4); false for a port that is no number from 1 to 65535.
bool SplitAddress(const std::string& text, std::string& host, uint16_t& port);
