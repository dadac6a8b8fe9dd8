// The two datagrams of finding waiting hosts on the local network: a joiner's request, and a host's answer with the
// port its game waits on. An answer is untrusted input like any packet: its size, magic, kind, protocol, port and
// version text are checked, and a datagram that fails any check is refused whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/packet.h"

// Magic word, kind and protocol; an answer adds the port, the host's id and the version text with its length byte.
constexpr size_t DISCOVERY_REQUEST_BYTES = 4 + 1 + 2;
constexpr size_t LARGEST_DISCOVERY_ANSWER = DISCOVERY_REQUEST_BYTES + 2 + 4 + 1 + MAX_VERSION_TEXT;

struct DiscoveryAnswer {
  uint16_t gamePort = 0;
  uint32_t hostId = 0;  // the same for every answer of one waiting host, which may reach a joiner by two routes
  std::string gameVersion;  // printable ASCII, at most MAX_VERSION_TEXT characters; longer is cut when encoded
};

std::vector<uint8_t> EncodeDiscoveryRequest();
bool IsDiscoveryRequest(const uint8_t* bytes, size_t size);
std::vector<uint8_t> EncodeDiscoveryAnswer(const DiscoveryAnswer& answer);
std::optional<DiscoveryAnswer> DecodeDiscoveryAnswer(const uint8_t* bytes, size_t size);
