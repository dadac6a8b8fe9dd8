// The packet codec: every kind comes back as it went, and no damaged or out-of-range packet gets through.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/packet.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The text in ReadyPacket holds bytes above 0x7F that are not valid UTF-8 in that place, so the
// codec has to carry names as raw bytes. A new packet kind needs a value here, since the round
// trip below covers just what this list returns.
std::vector<Packet> EveryKind() {
  InputsPacket inputs{77, {40, {0, 0, 1, 1, 1, 0x1F, 0x21, 3}}};
  return {HelloPacket{NET_PROTOCOL_VERSION, "1.0.0", 0x0123456789ABCDEFull},
          ReadyPacket{"Hr\xE1\xE8", 3, 12, 5, true},
          StartPacket{{2, 7, false}, 0xDEADBEEF, 4, 250},
          inputs,
          ChecksumPacket{128, 0xFEDCBA9876543210ull},
          LeavePacket{},
          SummaryPacket{"wins 1:0\ntank 0: at 3,4\n"},
          SettingsPacket{10, 1, true},
          EchoPacket{true, 123456}};
}

bool Decodes(const Bytes& bytes) {
  Packet packet;
  return DecodePacket(bytes.data(), bytes.size(), packet);
}

TEST(PacketTest, EveryKindComesBackAsItWentAndNoShorterCopyDecodes) {
  for (const Packet& sent : EveryKind()) {
    SCOPED_TRACE(sent.index());
    const Bytes bytes = EncodePacket(sent);
    Packet got;
    ASSERT_TRUE(DecodePacket(bytes.data(), bytes.size(), got));
    // Packets are compared through their encoding, so the packet types need no equality operator.
    EXPECT_EQ(EncodePacket(got), bytes);
    // Each cut, from nothing up to one byte short, must fail, even one that falls between two
    // fields. The byte added below must fail too: a packet has to end exactly where its last field
    // does.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Decodes(Bytes(bytes.begin(), bytes.begin() + size)));
    Bytes longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(Decodes(longer));
  }
}

TEST(PacketTest, KeyRunsComeBackStepForStep) {
  InputsPacket sent{5, {9, {}}};
  // The division comes first, so a value holds for seven steps: steps 0 to 6 give 0, steps 7 to 13
  // give 1, and 31 is followed by 0 again. The run is as long as a packet may carry; one more key
  // is refused in the table below.
  for (int32_t step = 0; step < MAX_UNACKED_INPUTS; ++step) sent.run.keys.push_back(static_cast<uint8_t>(step / 7 % 32));
  const Bytes bytes = EncodePacket(sent);
  Packet got;
  ASSERT_TRUE(DecodePacket(bytes.data(), bytes.size(), got));
  EXPECT_EQ(std::get<InputsPacket>(got).run.keys, sent.run.keys);
  EXPECT_EQ(std::get<InputsPacket>(got).run.firstStep, 9u);
}

// Each case changes one byte of a good packet into a value the field must not have.
struct BadByte {
  const char* what;
  Packet good;
  // Offset into the encoded packet, where byte 0 is the kind.
  size_t at;
  uint8_t value;
};

TEST(PacketTest, OutOfRangeFieldsAreRefused) {
  // The offsets depend on the text in the good packet: with the one-letter name "a" the avatar is
  // at byte 3 and the computer flag at byte 15, and a longer name would move both. A change to the
  // order or width of encoded fields means working them out again.
  const BadByte cases[] = {
      {"unknown kind", LeavePacket{}, 0, 99},
      {"kind zero", LeavePacket{}, 0, 0},
      {"another program's magic", HelloPacket{}, 1, 'X'},
      {"version text past its limit", HelloPacket{}, 7, MAX_VERSION_TEXT + 1},
      {"version text past the end", HelloPacket{NET_PROTOCOL_VERSION, "1.0", 1}, 7, 40},
      {"avatar past the pictures", ReadyPacket{"a", 0, 0, 0, false}, 3, 10},
      {"negative games played", ReadyPacket{"a", 0, 0, 0, false}, 10, 0x80},
      {"computer flag not 0 or 1", ReadyPacket{"a", 0, 0, 0, false}, 15, 2},
      {"cell size 3", StartPacket{}, 1, 3},
      {"no wins needed", StartPacket{}, 2, 0},
      {"too many wins needed", StartPacket{}, 2, MAX_WINS_NEEDED + 1},
      {"input delay 0", StartPacket{}, 8, 0},
      {"input delay past the limit", StartPacket{}, 8, MAX_INPUT_DELAY_STEPS + 1},
      {"a lead of minutes", StartPacket{}, 12, 0x10},
      {"keys beyond the five and the pause", InputsPacket{0, {0, {1}}}, 11, 0x40},
      {"an empty key run", InputsPacket{0, {0, {1}}}, 10, 0},
      {"more keys than a window holds", InputsPacket{0, {0, {1}}}, 10, MAX_UNACKED_INPUTS + 1},
      {"summary past its limit", SummaryPacket{"x"}, 2, 0x10},
      {"settings with cell size 0", SettingsPacket{}, 1, 0},
      {"echo flag not 0 or 1", EchoPacket{}, 1, 7},
  };
  for (const BadByte& bad : cases) {
    SCOPED_TRACE(bad.what);
    Bytes bytes = EncodePacket(bad.good);
    // Without this, a refusal below could come from a packet that was bad from the start and would
    // prove nothing about the changed byte.
    ASSERT_TRUE(Decodes(bytes));
    ASSERT_LT(bad.at, bytes.size());
    bytes[bad.at] = bad.value;
    EXPECT_FALSE(Decodes(bytes));
  }
}

TEST(PacketTest, NothingAndOversizeAreRefused) {
  Packet packet;
  // The null pointer comes with size 0, so the refusal has to come before any byte is read.
  EXPECT_FALSE(DecodePacket(nullptr, 0, packet));
  EXPECT_FALSE(Decodes(Bytes(MAX_PACKET_BYTES + 1, 6)));
}

}  // namespace
