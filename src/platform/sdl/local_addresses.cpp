// The interface addresses from the system's list of interfaces.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/services.h"

namespace {
std::string Dotted(in_addr address) {
  char text[INET_ADDRSTRLEN] = {};
  return inet_ntop(AF_INET, &address, text, sizeof text) != nullptr ? text : "";
}

in_addr Ipv4(const sockaddr* address) { return reinterpret_cast<const sockaddr_in*>(address)->sin_addr; }

// From the address and its network's mask: an address set without one (`ip addr add` without `brd`) lists its
// broadcast as 0.0.0.0, though the system takes the network's all-ones address all the same.
std::string Broadcast(const ifaddrs& entry) {
  if ((entry.ifa_flags & IFF_BROADCAST) == 0 || entry.ifa_netmask == nullptr ||
      entry.ifa_netmask->sa_family != AF_INET) {
    return "";
  }
  const uint32_t mask = ntohl(Ipv4(entry.ifa_netmask).s_addr);
  if (~mask <= 1) return "";  // a /31 or /32 link has no broadcast address
  in_addr broadcast{};
  broadcast.s_addr = htonl(ntohl(Ipv4(entry.ifa_addr).s_addr) | ~mask);
  return Dotted(broadcast);
}
}  // namespace

std::vector<LocalAddress> LocalNetworkAddresses(size_t most) {
  std::vector<LocalAddress> addresses;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return addresses;
  for (const ifaddrs* entry = list; entry != nullptr && addresses.size() < most; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
    if ((entry->ifa_flags & IFF_LOOPBACK) != 0 || (entry->ifa_flags & IFF_UP) == 0) continue;
    const std::string address = Dotted(Ipv4(entry->ifa_addr));
    const auto same = [&](const LocalAddress& known) { return known.address == address; };
    if (!address.empty() && std::none_of(addresses.begin(), addresses.end(), same)) {
      addresses.push_back({address, Broadcast(*entry)});
    }
  }
  freeifaddrs(list);
  return addresses;
}
