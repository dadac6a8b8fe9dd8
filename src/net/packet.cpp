// Packet bytes: a writer that appends little-endian fields, and a reader that refuses to read past the end.
#include "net/packet.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "profiles/profile.h"

namespace {

// Turns packets into bytes and back with one Write and one Read overload per packet type, which
// must name the same fields in the same order and widths. EncodePacket puts the kind byte first
// and lets the variant pick the Write overload; DecodePacket reads that byte and picks the Read
// overload through DecodeAs. Writer grows its own buffer, while Reader borrows the caller's bytes
// and moves a position forward, so those bytes must outlive it. Read overloads also check ranges,
// so a decoded packet has passed both length and value checks.
class Writer {
 public:
  void U8(uint32_t value) { bytes_.push_back(static_cast<uint8_t>(value)); }
  void U16(uint32_t value) { Le(value, 2); }
  void U32(uint32_t value) { Le(value, 4); }
  void U64(uint64_t value) { Le(value, 8); }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  // The size goes into one byte, so limit must stay at or below 255. The cut counts bytes, not
  // characters.
  void Text(const std::string& text, size_t limit) {
    const size_t size = std::min(text.size(), limit);
    U8(static_cast<uint32_t>(size));
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void Le(uint64_t value, int count) {
    // Low byte first whatever the machine's own byte order: 0x1234 written with count 2 gives
    // 0x34, 0x12.
    for (int byte = 0; byte < count; ++byte) bytes_.push_back(static_cast<uint8_t>(value >> (8 * byte)));
  }
  std::vector<uint8_t> bytes_;
};

class Reader {
 public:
  Reader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

  bool U8(uint8_t& value) {
    uint64_t wide = 0;
    if (!Le(wide, 1)) return false;
    value = static_cast<uint8_t>(wide);
    return true;
  }
  bool U16(uint16_t& value) {
    uint64_t wide = 0;
    if (!Le(wide, 2)) return false;
    value = static_cast<uint16_t>(wide);
    return true;
  }
  bool U32(uint32_t& value) {
    uint64_t wide = 0;
    if (!Le(wide, 4)) return false;
    value = static_cast<uint32_t>(wide);
    return true;
  }
  bool U64(uint64_t& value) { return Le(value, 8); }
  bool I32(int32_t& value) {
    uint32_t bits = 0;
    if (!U32(bits)) return false;
    // Undoes the cast in Writer::I32, so -1 travels as FF FF FF FF and comes back as -1.
    value = static_cast<int32_t>(bits);
    return true;
  }
  bool Bool(bool& value) {
    uint8_t byte = 0;
    // Bytes 2 to 255 are refused rather than taken as true, which leaves each flag exactly one
    // encoding.
    if (!U8(byte) || byte > 1) return false;
    value = byte == 1;
    return true;
  }
  bool Text(std::string& text, size_t limit) {
    uint8_t size = 0;
    // The order matters: U8 has already moved at_ past the length byte, so size_ - at_ is what
    // remains for the text itself. With 3 bytes left after a length of 4, the text is refused.
    if (!U8(size) || size > limit || size > size_ - at_) return false;
    text.assign(reinterpret_cast<const char*>(bytes_ + at_), size);
    at_ += size;
    return true;
  }
  bool AtEnd() const { return at_ == size_; }

 private:
  bool Le(uint64_t& value, int count) {
    // Comparing with the remainder, not at_ + count with size_, leaves no sum that could overflow.
    // On failure neither value nor at_ changes.
    if (size_ - at_ < static_cast<size_t>(count)) return false;
    value = 0;
    // The byte is widened before the shift because shifting a plain int by 32 or more, as U64
    // needs, is undefined.
    for (int byte = 0; byte < count; ++byte) value |= static_cast<uint64_t>(bytes_[at_ + byte]) << (8 * byte);
    at_ += static_cast<size_t>(count);
    return true;
  }
  const uint8_t* bytes_;
  size_t size_;
  // Stays at or below size_, since each advance is checked first; the unsigned size_ - at_ relies
  // on this.
  size_t at_ = 0;
};

bool IsCellSize(int32_t cellSize) {
  return std::find(std::begin(MATCH_CELL_SIZES), std::end(MATCH_CELL_SIZES), cellSize) != std::end(MATCH_CELL_SIZES);
}

// Keys change seldom: runs of (count, keys), each count 1..255.
void WriteKeyRuns(Writer& out, const std::vector<uint8_t>& keys) {
  const size_t size = std::min<size_t>(keys.size(), MAX_UNACKED_INPUTS);
  std::vector<std::pair<uint8_t, uint8_t>> runs;
  for (size_t index = 0; index < size; ++index) {
    const uint8_t value = keys[index] & STEP_BITS_MASK;
    // Equal neighbours A, A, B become (2, A), (1, B). A run that has reached 255 is closed and a
    // new one started, because its count must fit one byte.
    if (!runs.empty() && runs.back().second == value && runs.back().first < 255) {
      ++runs.back().first;
    } else {
      runs.push_back({1, value});
    }
  }
  // In the worst case every step has different keys from the last and makes its own run, so this
  // byte holds the count only while MAX_UNACKED_INPUTS is at most 255.
  out.U8(static_cast<uint32_t>(runs.size()));
  for (const auto& [count, value] : runs) {
    out.U8(count);
    out.U8(value);
  }
}

// Appends to keys, so the caller passes an empty vector. Zero runs are valid and add nothing; a
// run of count 0 is refused, as WriteKeyRuns never makes one.
bool ReadKeyRuns(Reader& in, std::vector<uint8_t>& keys) {
  uint8_t runs = 0;
  if (!in.U8(runs)) return false;
  for (int32_t run = 0; run < runs; ++run) {
    uint8_t count = 0;
    uint8_t value = 0;
    if (!in.U8(count) || !in.U8(value) || count == 0 || value > STEP_BITS_MASK) return false;
    // Checked before the insert, so that two bytes per run cannot grow the vector past the limit.
    if (keys.size() + count > MAX_UNACKED_INPUTS) return false;
    keys.insert(keys.end(), count, value);
  }
  return true;
}

void Write(Writer& out, const HelloPacket& hello) {
  out.U32(NET_MAGIC);
  out.U16(hello.protocol);
  out.Text(hello.gameVersion, MAX_VERSION_TEXT);
  out.U64(hello.dataHash);
}
void Write(Writer& out, const ReadyPacket& ready) {
  out.Text(ready.nickname, MAX_NICKNAME_TEXT);
  out.I32(ready.avatar);
  out.I32(ready.gamesPlayed);
  out.I32(ready.gamesWon);
  out.U8(ready.isComputer);
}
void Write(Writer& out, const SettingsPacket& settings) {
  out.U8(static_cast<uint32_t>(settings.cellSize));
  out.U8(static_cast<uint32_t>(settings.winsNeeded));
  out.U8(settings.destructibleForts);
}
void Write(Writer& out, const StartPacket& start) {
  // Shares the settings layout with SettingsPacket, so a change there changes this packet too: 3
  // bytes of settings, then 4 + 1 + 4, or 13 with the kind byte.
  Write(out, start.settings);
  out.U32(start.seed);
  out.U8(static_cast<uint32_t>(start.inputDelay));
  out.U32(start.leadMs);
}
void Write(Writer& out, const InputsPacket& inputs) {
  out.U32(inputs.stepsHeld);
  out.U32(inputs.run.firstStep);
  WriteKeyRuns(out, inputs.run.keys);
}
void Write(Writer& out, const ChecksumPacket& checksum) {
  out.U32(checksum.step);
  out.U64(checksum.value);
}
// Leave is its kind byte alone, but std::visit needs an overload for every alternative to compile.
void Write(Writer&, const LeavePacket&) {}
void Write(Writer& out, const EchoPacket& echo) {
  out.U8(echo.reply);
  out.U32(echo.sentAt);
}
void Write(Writer& out, const SummaryPacket& summary) {
  // The limit of 2048 does not fit the length byte that Text writes, hence a 16-bit length here
  // and in the matching Read.
  const size_t size = std::min(summary.text.size(), MAX_SUMMARY_TEXT);
  out.U16(static_cast<uint32_t>(size));
  for (size_t index = 0; index < size; ++index) out.U8(static_cast<uint8_t>(summary.text[index]));
}

// Half a minute: a host that waits longer before starting has a broken clock, not a slow network.
constexpr uint32_t MAX_LEAD_MS = 30000;

bool Read(Reader& in, HelloPacket& hello) {
  uint32_t magic = 0;
  // The chain stops at the first failure and may leave hello half filled, which is harmless
  // because DecodeAs reads into a local.
  return in.U32(magic) && magic == NET_MAGIC && in.U16(hello.protocol) &&
         in.Text(hello.gameVersion, MAX_VERSION_TEXT) && in.U64(hello.dataHash);
}
bool Read(Reader& in, ReadyPacket& ready) {
  return in.Text(ready.nickname, MAX_NICKNAME_TEXT) && in.I32(ready.avatar) && ready.avatar >= 0 &&
         ready.avatar <= AVATAR_NONE && in.I32(ready.gamesPlayed) && ready.gamesPlayed >= 0 && in.I32(ready.gamesWon) &&
         ready.gamesWon >= 0 && in.Bool(ready.isComputer);
}
bool Read(Reader& in, SettingsPacket& settings) {
  uint8_t cellSize = 0;
  uint8_t winsNeeded = 0;
  if (!in.U8(cellSize) || !in.U8(winsNeeded) || !in.Bool(settings.destructibleForts)) return false;
  settings.cellSize = cellSize;
  settings.winsNeeded = winsNeeded;
  return IsCellSize(settings.cellSize) && settings.winsNeeded >= 1 && settings.winsNeeded <= MAX_WINS_NEEDED;
}
bool Read(Reader& in, StartPacket& start) {
  uint8_t inputDelay = 0;
  if (!Read(in, start.settings) || !in.U32(start.seed) || !in.U8(inputDelay) || !in.U32(start.leadMs)) return false;
  start.inputDelay = inputDelay;
  // The delay must be at least one step, and the unsigned leadMs needs only an upper bound.
  return start.inputDelay >= 1 && start.inputDelay <= MAX_INPUT_DELAY_STEPS && start.leadMs <= MAX_LEAD_MS;
}
bool Read(Reader& in, EchoPacket& echo) { return in.Bool(echo.reply) && in.U32(echo.sentAt); }
bool Read(Reader& in, InputsPacket& inputs) {
  return in.U32(inputs.stepsHeld) && in.U32(inputs.run.firstStep) && ReadKeyRuns(in, inputs.run.keys);
}
bool Read(Reader& in, ChecksumPacket& checksum) { return in.U32(checksum.step) && in.U64(checksum.value); }
bool Read(Reader&, LeavePacket&) { return true; }
bool Read(Reader& in, SummaryPacket& summary) {
  uint16_t size = 0;
  if (!in.U16(size) || size > MAX_SUMMARY_TEXT) return false;
  for (uint16_t index = 0; index < size; ++index) {
    uint8_t byte = 0;
    if (!in.U8(byte)) return false;
    summary.text.push_back(static_cast<char>(byte));
  }
  return true;
}

// Decodes into a fresh Kind and moves it into packet only on success. AtEnd also refuses leftover
// bytes, so a longer layout under a known kind fails instead of being half understood.
template <class Kind>
bool DecodeAs(Reader& in, Packet& packet) {
  Kind decoded;
  if (!Read(in, decoded) || !in.AtEnd()) return false;
  packet = std::move(decoded);
  return true;
}

}  // namespace

// Hello has index 0 and kind 1, Echo index 8 and kind 9; a new packet type therefore goes at the
// end of both the variant and the enum, and needs a case in DecodePacket.
std::vector<uint8_t> EncodePacket(const Packet& packet) {
  Writer out;
  // The variant's alternatives are in PacketKind order, from 1.
  out.U8(static_cast<uint32_t>(packet.index() + 1));
  std::visit([&out](const auto& fields) { Write(out, fields); }, packet);
  return out.Take();
}

// The size check comes before size - 1, which would wrap at zero. An unknown kind byte matches no
// case and ends in false.
bool DecodePacket(const uint8_t* bytes, size_t size, Packet& packet) {
  if (bytes == nullptr || size == 0 || size > MAX_PACKET_BYTES) return false;
  Reader in(bytes + 1, size - 1);
  switch (static_cast<PacketKind>(bytes[0])) {
    case PacketKind::Hello: return DecodeAs<HelloPacket>(in, packet);
    case PacketKind::Ready: return DecodeAs<ReadyPacket>(in, packet);
    case PacketKind::Start: return DecodeAs<StartPacket>(in, packet);
    case PacketKind::Inputs: return DecodeAs<InputsPacket>(in, packet);
    case PacketKind::Checksum: return DecodeAs<ChecksumPacket>(in, packet);
    case PacketKind::Leave: return DecodeAs<LeavePacket>(in, packet);
    case PacketKind::Summary: return DecodeAs<SummaryPacket>(in, packet);
    case PacketKind::Settings: return DecodeAs<SettingsPacket>(in, packet);
    case PacketKind::Echo: return DecodeAs<EchoPacket>(in, packet);
  }
  return false;
}
