// The interface addresses as the system resolves this machine's own name.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>

#include "platform/services.h"

std::vector<std::string> LocalNetworkAddresses(size_t most) {
  std::vector<std::string> addresses;
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return addresses;
  char name[256] = {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* list = nullptr;
  if (gethostname(name, sizeof name - 1) == 0 && getaddrinfo(name, nullptr, &hints, &list) == 0) {
    for (const addrinfo* entry = list; entry != nullptr && addresses.size() < most; entry = entry->ai_next) {
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
      if (address->sin_addr.S_un.S_un_b.s_b1 == 127) continue;
      char text[INET_ADDRSTRLEN] = {};
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) == nullptr) continue;
      if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
    }
    freeaddrinfo(list);
  }
  WSACleanup();
  return addresses;
}
