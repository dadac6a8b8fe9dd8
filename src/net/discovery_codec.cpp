// The discovery datagrams: a magic word, a kind and the protocol version, little-endian, and for an answer the game's
// port and version text.
#include "net/discovery_codec.h"

#include <algorithm>

namespace {
// Builds and checks both datagrams byte by byte, so the machine's byte order and struct padding
// play no part. The encoders start from Head and the readers go through HasHead. The answer's
// decoder reads fields at the offsets its encoder wrote them, so the two must change together.
constexpr uint8_t REQUEST_KIND = 'Q';
constexpr uint8_t ANSWER_KIND = 'A';
constexpr size_t HEAD_BYTES = DISCOVERY_REQUEST_BYTES;

void PutLe(std::vector<uint8_t>& bytes, uint32_t value, int count) {
  for (int byte = 0; byte < count; ++byte) bytes.push_back(static_cast<uint8_t>(value >> (8 * byte)));
}

uint32_t GetLe(const uint8_t* bytes, int count) {
  uint32_t value = 0;
  // Starts at the highest byte, so the bytes 0x34 0x12 give 0x1234.
  for (int byte = count - 1; byte >= 0; --byte) value = value << 8 | bytes[byte];
  return value;
}

std::vector<uint8_t> Head(uint8_t kind) {
  std::vector<uint8_t> bytes;
  PutLe(bytes, NET_MAGIC, 4);
  bytes.push_back(kind);
  PutLe(bytes, NET_PROTOCOL_VERSION, 2);
  return bytes;
}

bool HasHead(const uint8_t* bytes, size_t size, uint8_t kind) {
  // The size test comes first because the reads after it touch all seven head bytes.
  return size >= HEAD_BYTES && GetLe(bytes, 4) == NET_MAGIC && bytes[4] == kind &&
         GetLe(bytes + 5, 2) == NET_PROTOCOL_VERSION;
}

}  // namespace

std::vector<uint8_t> EncodeDiscoveryRequest() { return Head(REQUEST_KIND); }

bool IsDiscoveryRequest(const uint8_t* bytes, size_t size) {
  return size == HEAD_BYTES && HasHead(bytes, size, REQUEST_KIND);
}

std::vector<uint8_t> EncodeDiscoveryAnswer(const DiscoveryAnswer& answer) {
  std::vector<uint8_t> bytes = Head(ANSWER_KIND);
  PutLe(bytes, answer.gamePort, 2);
  PutLe(bytes, answer.hostId, 4);
  // The cut length sets both the length byte and the text copied, so they agree when the decoder
  // compares them.
  const size_t length = std::min(answer.gameVersion.size(), MAX_VERSION_TEXT);
  bytes.push_back(static_cast<uint8_t>(length));
  bytes.insert(bytes.end(), answer.gameVersion.begin(), answer.gameVersion.begin() + static_cast<ptrdiff_t>(length));
  return bytes;
}

std::optional<DiscoveryAnswer> DecodeDiscoveryAnswer(const uint8_t* bytes, size_t size) {
  // 7 + 2 + 4 + 1 = 14, which is the text's offset and also the size of an answer with empty text.
  constexpr size_t TEXT_AT = HEAD_BYTES + 2 + 4 + 1;
  if (size < TEXT_AT || size > LARGEST_DISCOVERY_ANSWER || !HasHead(bytes, size, ANSWER_KIND)) return std::nullopt;
  DiscoveryAnswer answer;
  answer.gamePort = static_cast<uint16_t>(GetLe(bytes + HEAD_BYTES, 2));
  answer.hostId = GetLe(bytes + HEAD_BYTES + 2, 4);
  const size_t length = bytes[TEXT_AT - 1];
  const uint8_t* text = bytes + TEXT_AT;
  // The text must end where the datagram does: a length byte of 5 fits only 19 bytes.
  if (answer.gamePort == 0 || length > MAX_VERSION_TEXT || TEXT_AT + length != size) return std::nullopt;
  // Shown on screen: only what the bitmap font draws.
  if (!std::all_of(text, text + length, [](uint8_t c) { return c >= 0x20 && c < 0x7F; })) return std::nullopt;
  answer.gameVersion.assign(reinterpret_cast<const char*>(text), length);
  return answer;
}
