// The interface addresses from the system's list of network adapters.
#include <winsock2.h>
#include <iphlpapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/services.h"

namespace {
// The list grows between asking its size and reading it when an adapter comes up; a few tries are plenty.
constexpr int TRIES = 3;
// With 16384 bytes to start from, the first call can both measure and read the list; if that is
// too small, the call puts the needed size in `size` for the next try.
constexpr ULONG FIRST_GUESS_BYTES = 16 * 1024;

std::string Dotted(uint32_t host) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", host >> 24, (host >> 16) & 0xFF, (host >> 8) & 0xFF, host & 0xFF);
  return text;
}
}  // namespace

std::vector<LocalAddress> LocalNetworkAddresses(size_t most) {
  std::vector<LocalAddress> addresses;
  constexpr ULONG FLAGS = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
  ULONG size = FIRST_GUESS_BYTES;
  std::vector<unsigned char> buffer;
  // Starts as an overflow so that the loop makes its first call.
  ULONG result = ERROR_BUFFER_OVERFLOW;
  for (int attempt = 0; attempt < TRIES && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
    buffer.resize(size);
    result = GetAdaptersAddresses(AF_INET, FLAGS, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
  }
  // Reached with an error when the tries run out or the system has nothing to list; the caller
  // then gets an empty list.
  if (result != NO_ERROR) return addresses;
  for (auto* adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter != nullptr;
       adapter = adapter->Next) {
    if (adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK || adapter->OperStatus != IfOperStatusUp) continue;
    for (const IP_ADAPTER_UNICAST_ADDRESS* unicast = adapter->FirstUnicastAddress;
         unicast != nullptr && addresses.size() < most; unicast = unicast->Next) {
      const SOCKADDR* address = unicast->Address.lpSockaddr;
      if (address == nullptr || address->sa_family != AF_INET) continue;
      const uint32_t host = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
      const ULONG prefix = unicast->OnLinkPrefixLength;
      // A /31 or /32 link has no broadcast address.
      const bool hasBroadcast = prefix < 31;
      const uint32_t broadcast = hasBroadcast ? host | (0xFFFFFFFFu >> prefix) : 0;
      const LocalAddress found{Dotted(host), hasBroadcast ? Dotted(broadcast) : ""};
      const auto same = [&](const LocalAddress& known) { return known.address == found.address; };
      // An address met twice is kept once, with the broadcast address found first.
      if (std::none_of(addresses.begin(), addresses.end(), same)) addresses.push_back(found);
    }
  }
  return addresses;
}
