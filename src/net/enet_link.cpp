// ENet's host and peer behind NetLink: one peer at a time, time-outs of a few seconds, events copied out.
#include "net/enet_link.h"

#include <enet/enet.h>

#include <algorithm>
#include <charconv>

namespace {
constexpr size_t CHANNEL_COUNT = 2;
// Room for a second peer, so one knocking while a match runs can be told no instead of waiting on a full host.
constexpr size_t PEER_SLOTS = 2;
constexpr uint32_t TIMEOUT_MINIMUM_MS = 3000;

void SetTimeouts(ENetPeer* peer) { enet_peer_timeout(peer, 0, TIMEOUT_MINIMUM_MS, NET_LOST_AFTER_MS); }

// ENet's throttle drops unreliable packets while round trips rise above their usual spread, as on a jittery link or
// a busy machine: for a few dozen bytes of keys a frame it saves nothing and makes steps wait. A connected peer is
// told too, for its own sending.
void KeepEveryInputsPacket(ENetPeer* peer) {
  enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}
}  // namespace

bool EnsureEnet() {
  static const bool ready = enet_initialize() == 0 && (std::atexit(enet_deinitialize), true);
  return ready;
}

NetLink::~NetLink() { Close(); }

bool NetLink::Host(uint16_t port) {
  Close();
  if (!EnsureEnet()) return false;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = port;
  host_ = enet_host_create(&address, PEER_SLOTS, CHANNEL_COUNT, 0, 0);
  return host_ != nullptr;
}

bool NetLink::Join(const std::string& name, uint16_t port) {
  Close();
  if (!EnsureEnet()) return false;
  ENetAddress address{};
  if (enet_address_set_host(&address, name.c_str()) != 0) return false;
  address.port = port;
  host_ = enet_host_create(nullptr, 1, CHANNEL_COUNT, 0, 0);
  if (host_ == nullptr) return false;
  peer_ = enet_host_connect(host_, &address, CHANNEL_COUNT, 0);
  if (peer_ == nullptr) {
    Close();
    return false;
  }
  SetTimeouts(peer_);
  return true;
}

std::vector<LinkEvent> NetLink::Poll(uint32_t waitMs) {
  std::vector<LinkEvent> events;
  if (host_ == nullptr) return events;
  ENetEvent event;
  const uint32_t until = ClockMs() + waitMs;
  const auto left = [&] { return events.empty() ? std::max<int32_t>(static_cast<int32_t>(until - ClockMs()), 0) : 0; };
  while (host_ != nullptr && enet_host_service(host_, &event, static_cast<uint32_t>(left())) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (peer_ != nullptr && event.peer != peer_) {
          enet_peer_disconnect_now(event.peer, 0);
          break;
        }
        peer_ = event.peer;
        SetTimeouts(peer_);
        KeepEveryInputsPacket(peer_);
        events.push_back({LinkEvent::Kind::Connected, 0, {}, ClockMs()});
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (event.peer == peer_) {
          const uint8_t* data = event.packet->data;
          events.push_back(
              {LinkEvent::Kind::Received, event.channelID, {data, data + event.packet->dataLength}, ClockMs()});
        }
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (event.peer != peer_) break;
        peer_ = nullptr;
        events.push_back({LinkEvent::Kind::Disconnected, 0, {}, ClockMs()});
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
  return events;
}

void NetLink::Send(uint8_t channel, const std::vector<uint8_t>& bytes) {
  if (peer_ == nullptr || bytes.empty()) return;
  const enet_uint32 flags = channel == CHANNEL_RELIABLE ? ENET_PACKET_FLAG_RELIABLE : 0;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
  if (packet != nullptr && enet_peer_send(peer_, channel, packet) != 0) enet_packet_destroy(packet);
  // At once, not at the next poll: that is a frame later, and the peer may need these keys before then.
  enet_host_flush(host_);
}

void NetLink::DropPeer() {
  if (peer_ == nullptr) return;
  enet_peer_disconnect_later(peer_, 0);
  enet_host_flush(host_);
  enet_peer_reset(peer_);
  peer_ = nullptr;
}

void NetLink::Close() {
  if (host_ == nullptr) return;
  if (peer_ != nullptr) {
    enet_peer_disconnect_later(peer_, 0);
    enet_host_flush(host_);
    peer_ = nullptr;
  }
  enet_host_destroy(host_);
  host_ = nullptr;
}

uint32_t NetLink::ClockMs() const { return enet_time_get(); }

uint32_t NetLink::BytesSent() const { return host_ != nullptr ? host_->totalSentData : 0; }

uint32_t NetLink::BytesReceived() const { return host_ != nullptr ? host_->totalReceivedData : 0; }

uint32_t NetLink::DatagramsSent() const { return host_ != nullptr ? host_->totalSentPackets : 0; }

uint32_t NetLink::DatagramsReceived() const { return host_ != nullptr ? host_->totalReceivedPackets : 0; }

uint16_t NetLink::Port() const { return host_ != nullptr ? host_->address.port : 0; }

bool SplitAddress(const std::string& text, std::string& host, uint16_t& port) {
  port = NET_DEFAULT_PORT;
  const size_t colon = text.find(':');
  host = text.substr(0, colon);
  if (host.empty()) return false;
  if (colon == std::string::npos) return true;
  unsigned value = 0;
  const char* first = text.data() + colon + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last || first == last || value == 0 || value > 65535) return false;
  port = static_cast<uint16_t>(value);
  return true;
}
