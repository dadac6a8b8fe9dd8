// Finding waiting hosts on the local network: a joiner broadcasts a request on the discovery port, and every waiting
// host answers with the port its game waits on (discovery_codec.h). Both sides go through ENet's own sockets, which
// broadcast on Windows as on Linux.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/discovery_codec.h"

// The UDP port waiting hosts listen on for requests (one above the game's default port).
constexpr uint16_t NET_DISCOVERY_PORT = 27961;
// The hosts a search keeps; answers beyond them are not listed.
constexpr size_t MAX_DISCOVERED_HOSTS = 6;
// Datagrams one poll reads at most, so a flood cannot hold a frame.
constexpr int32_t MAX_DATAGRAMS_PER_POLL = 32;

struct DiscoveredHost {
  std::string address;  // dotted IPv4, as the first answer came from
  uint16_t gamePort = 0;
  uint32_t hostId = 0;
  std::string gameVersion;
};

// A waiting host's side: answers every request on its port.
class DiscoveryResponder {
 public:
  DiscoveryResponder() = default;
  ~DiscoveryResponder();
  DiscoveryResponder(const DiscoveryResponder&) = delete;
  DiscoveryResponder& operator=(const DiscoveryResponder&) = delete;

  // False when the port cannot be had; the host is then only found by its address. Port 0 takes a free one. The id
  // tells this host's answers from another's (two games on one machine answer from one address).
  bool Open(uint16_t gamePort, uint32_t hostId, uint16_t discoveryPort = NET_DISCOVERY_PORT);
  void Close();
  bool IsOpen() const;
  uint16_t Port() const;  // the discovery port really bound
  // Answers the requests that arrived since the last poll; never waits.
  void Poll();

 private:
  intptr_t socket_ = -1;  // an ENetSocket (an int here, a SOCKET on Windows); -1 is none on both
  DiscoveryAnswer answer_;
};

// A joiner's side: asks the network, and collects who answered.
class DiscoverySearch {
 public:
  DiscoverySearch() = default;
  ~DiscoverySearch();
  DiscoverySearch(const DiscoverySearch&) = delete;
  DiscoverySearch& operator=(const DiscoverySearch&) = delete;

  bool Open();
  void Close();
  // The request to the local network's broadcast addresses and to this machine, on that port; the hosts found so far
  // are forgotten, so one that stopped waiting drops off the list.
  void Ask(uint16_t discoveryPort = NET_DISCOVERY_PORT);
  // Takes in the answers that arrived, one row per host however many routes its answers took; never waits.
  void Poll();
  const std::vector<DiscoveredHost>& Hosts() const { return hosts_; }

 private:
  intptr_t socket_ = -1;  // as the responder's
  std::vector<DiscoveredHost> hosts_;
  std::vector<DiscoveredHost> fresh_;  // answers to the latest request
};
