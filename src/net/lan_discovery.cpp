// The discovery datagrams and the two non-blocking sockets that trade them.
#include "net/lan_discovery.h"

#include <enet/enet.h>

#include <algorithm>

#include "net/enet_link.h"
#include "platform/services.h"

namespace {
constexpr uint8_t LOOPBACK[] = {127, 0, 0, 1};
constexpr size_t MAX_ASKED_NETWORKS = 8;
// Room for one byte more than the longest datagram of each side, so a longer one is seen as such and refused.
constexpr size_t REQUEST_ROOM = DISCOVERY_REQUEST_BYTES + 1;
constexpr size_t ANSWER_ROOM = LARGEST_DISCOVERY_ANSWER + 1;

ENetSocket AsSocket(intptr_t socket) { return static_cast<ENetSocket>(socket); }

// A non-blocking datagram socket bound to the port (0: any free one); -1 when the system refuses any step.
intptr_t OpenSocket(uint16_t port, bool broadcast) {
  if (!EnsureEnet()) return -1;
  const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  if (socket == ENET_SOCKET_NULL) return -1;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = port;
  // Two hosts on one machine may both wait; each then answers the requests that reach it.
  const bool ready = enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1) == 0 &&
                     enet_socket_set_option(socket, ENET_SOCKOPT_REUSEADDR, 1) == 0 &&
                     (!broadcast || enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1) == 0) &&
                     enet_socket_bind(socket, &address) == 0;
  if (!ready) {
    enet_socket_destroy(socket);
    return -1;
  }
  return static_cast<intptr_t>(socket);
}

void CloseSocket(intptr_t& socket) {
  if (socket != -1) enet_socket_destroy(AsSocket(socket));
  socket = -1;
}

void SendTo(intptr_t socket, const ENetAddress& to, const std::vector<uint8_t>& bytes) {
  ENetBuffer buffer;
  buffer.data = const_cast<uint8_t*>(bytes.data());
  buffer.dataLength = bytes.size();
  enet_socket_send(AsSocket(socket), &to, &buffer, 1);
}

// One waiting datagram into `bytes` (a larger one is refused by the socket as truncated); false when none waits.
bool ReceiveOne(intptr_t socket, ENetAddress& from, uint8_t* bytes, size_t capacity, size_t& size) {
  ENetBuffer buffer;
  buffer.data = bytes;
  buffer.dataLength = capacity;
  const int received = enet_socket_receive(AsSocket(socket), &from, &buffer, 1);
  size = received > 0 ? static_cast<size_t>(received) : 0;
  return received != 0;
}
}  // namespace

DiscoveryResponder::~DiscoveryResponder() { Close(); }

bool DiscoveryResponder::Open(uint16_t gamePort, uint32_t hostId, uint16_t discoveryPort) {
  Close();
  answer_ = {gamePort, hostId, DURNAVEL_VERSION};
  socket_ = OpenSocket(discoveryPort, false);
  return socket_ != -1;
}

void DiscoveryResponder::Close() { CloseSocket(socket_); }

bool DiscoveryResponder::IsOpen() const { return socket_ != -1; }

uint16_t DiscoveryResponder::Port() const {
  ENetAddress address{};
  if (socket_ == -1 || enet_socket_get_address(AsSocket(socket_), &address) != 0) return 0;
  return address.port;
}

void DiscoveryResponder::Poll() {
  if (socket_ == -1) return;
  const std::vector<uint8_t> answer = EncodeDiscoveryAnswer(answer_);
  uint8_t bytes[REQUEST_ROOM];
  for (int32_t count = 0; count < MAX_DATAGRAMS_PER_POLL; ++count) {
    ENetAddress from{};
    size_t size = 0;
    if (!ReceiveOne(socket_, from, bytes, sizeof bytes, size)) return;
    if (IsDiscoveryRequest(bytes, size)) SendTo(socket_, from, answer);
  }
}

DiscoverySearch::~DiscoverySearch() { Close(); }

bool DiscoverySearch::Open() {
  Close();
  socket_ = OpenSocket(0, true);
  return socket_ != -1;
}

void DiscoverySearch::Close() {
  CloseSocket(socket_);
  hosts_.clear();
  fresh_.clear();
}

void DiscoverySearch::Ask(uint16_t discoveryPort) {
  if (socket_ == -1) return;
  hosts_ = std::move(fresh_);
  fresh_.clear();
  const std::vector<uint8_t> request = EncodeDiscoveryRequest();
  ENetAddress to{};
  to.port = discoveryPort;
  to.host = ENET_HOST_BROADCAST;
  SendTo(socket_, to, request);
  // Each network's own broadcast address too: without a route out (two machines on one cable, a network without a
  // router), the system has nowhere to send the one above.
  for (const LocalAddress& local : LocalNetworkAddresses(MAX_ASKED_NETWORKS)) {
    if (!local.broadcast.empty() && enet_address_set_host_ip(&to, local.broadcast.c_str()) == 0) {
      SendTo(socket_, to, request);
    }
  }
  // A host on this machine, which a broadcast on a machine without a network may not reach.
  std::copy(std::begin(LOOPBACK), std::end(LOOPBACK), reinterpret_cast<uint8_t*>(&to.host));
  SendTo(socket_, to, request);
}

void DiscoverySearch::Poll() {
  if (socket_ == -1) return;
  uint8_t bytes[ANSWER_ROOM];
  for (int32_t count = 0; count < MAX_DATAGRAMS_PER_POLL; ++count) {
    ENetAddress from{};
    size_t size = 0;
    if (!ReceiveOne(socket_, from, bytes, sizeof bytes, size)) return;
    const std::optional<DiscoveryAnswer> answer = DecodeDiscoveryAnswer(bytes, size);
    if (!answer) continue;
    char ip[64] = {};
    if (enet_address_get_host_ip(&from, ip, sizeof ip) != 0) continue;
    DiscoveredHost host{ip, answer->gamePort, answer->hostId, answer->gameVersion};
    const auto same = [&host](const DiscoveredHost& other) { return other.hostId == host.hostId; };
    if (std::none_of(fresh_.begin(), fresh_.end(), same) && fresh_.size() < MAX_DISCOVERED_HOSTS) {
      fresh_.push_back(host);
    }
    if (std::none_of(hosts_.begin(), hosts_.end(), same) && hosts_.size() < MAX_DISCOVERED_HOSTS) {
      hosts_.push_back(std::move(host));
    }
  }
}
