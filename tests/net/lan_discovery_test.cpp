// Finding waiting hosts: the datagrams' bounds, and a search that finds a responder over a real loopback socket while
// strangers' datagrams at the same port are ignored.
#include "net/lan_discovery.h"

#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/packet.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(DiscoveryCodecTest, AnAnswerComesBackAsItWentAndNothingDamagedOrOutOfRangeDoes) {
  const Bytes answer = EncodeDiscoveryAnswer({27960, 0xA1B2C3D4, "1.2.3"});
  const std::optional<DiscoveryAnswer> got = DecodeDiscoveryAnswer(answer.data(), answer.size());
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->gamePort, 27960);
  EXPECT_EQ(got->hostId, 0xA1B2C3D4);
  EXPECT_EQ(got->gameVersion, "1.2.3");
  for (size_t size = 0; size < answer.size(); ++size) EXPECT_FALSE(DecodeDiscoveryAnswer(answer.data(), size)) << size;
  Bytes longer = answer;
  longer.push_back(0);
  EXPECT_FALSE(DecodeDiscoveryAnswer(longer.data(), longer.size()));
  // A version longer than the limit is cut when sent, and a datagram claiming one is refused.
  const Bytes cut = EncodeDiscoveryAnswer({1, 2, std::string(MAX_VERSION_TEXT + 5, '9')});
  EXPECT_EQ(DecodeDiscoveryAnswer(cut.data(), cut.size())->gameVersion.size(), MAX_VERSION_TEXT);
  const struct {
    size_t at;
    uint8_t value;
    const char* what;
  } faults[] = {{0, 'X', "magic"},        {4, 'Q', "a request's kind"}, {5, NET_PROTOCOL_VERSION + 1, "protocol"},
                {7, 0, "port 0, low"},    {15, 0x07, "a control character in the version"},
                {15, 0xE1, "a letter the font may not have"},     {13, 6, "a length past the end"},
                {13, 4, "a length short of the end"}};
  for (const auto& fault : faults) {
    Bytes bad = answer;
    bad[fault.at] = fault.value;
    if (fault.at == 7) bad[8] = 0;
    EXPECT_FALSE(DecodeDiscoveryAnswer(bad.data(), bad.size())) << fault.what;
  }
  Bytes tooLong = EncodeDiscoveryAnswer({1, 2, std::string(MAX_VERSION_TEXT, 'v')});
  tooLong[13] = MAX_VERSION_TEXT + 1;
  tooLong.push_back('v');
  EXPECT_FALSE(DecodeDiscoveryAnswer(tooLong.data(), tooLong.size())) << "a version over the limit";

  const Bytes request = EncodeDiscoveryRequest();
  EXPECT_TRUE(IsDiscoveryRequest(request.data(), request.size()));
  EXPECT_FALSE(IsDiscoveryRequest(answer.data(), answer.size()));
  EXPECT_FALSE(IsDiscoveryRequest(request.data(), request.size() - 1));
}

// Garbage, a request of another protocol and an answer, straight at the port, from a socket kept open to hear any
// reply; -1 when no socket could be had.
int SendStrangers(uint16_t port) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (socket < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Bytes otherProtocol = EncodeDiscoveryRequest();
  otherProtocol[5] = NET_PROTOCOL_VERSION + 1;
  const Bytes strangers[] = {{}, {0xFF}, Bytes(600, 0x41), otherProtocol, EncodeDiscoveryAnswer({1, 2, "x"})};
  for (const Bytes& bytes : strangers) {
    sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  return socket;
}

// The request goes to the broadcast address and to loopback, so where the machine has a network the one host answers
// by two routes: still one row.
TEST(LanDiscoveryTest, ASearchFindsAWaitingHostOverLoopbackAndLosesItOnceItStops) {
  DiscoveryResponder responder;
  ASSERT_TRUE(responder.Open(43210, 77, 0));
  const uint16_t port = responder.Port();
  ASSERT_NE(port, 0);
  const int stranger = SendStrangers(port);
  ASSERT_GE(stranger, 0);
  DiscoverySearch search;
  ASSERT_TRUE(search.Open());
  const auto askUntil = [&](size_t hostsWanted) {
    for (int round = 0; round < 100 && search.Hosts().size() != hostsWanted; ++round) {
      if (round % 20 == 0) search.Ask(port);
      responder.Poll();
      usleep(10000);
      search.Poll();
    }
  };
  askUntil(1);
  ASSERT_EQ(search.Hosts().size(), 1u);
  EXPECT_FALSE(search.Hosts()[0].address.empty());
  EXPECT_EQ(search.Hosts()[0].hostId, 77u);
  EXPECT_EQ(search.Hosts()[0].gamePort, 43210);
  EXPECT_EQ(search.Hosts()[0].gameVersion, DURNAVEL_VERSION);
  // Asked again and again, the one host stays one row.
  for (int again = 0; again < 3; ++again) {
    search.Ask(port);
    askUntil(1);
  }
  EXPECT_EQ(search.Hosts().size(), 1u);
  uint8_t reply[64];
  EXPECT_LT(recv(stranger, reply, sizeof reply, MSG_DONTWAIT), 0) << "nothing but a request is answered";
  close(stranger);

  responder.Close();
  search.Ask(port);
  search.Ask(port);
  EXPECT_TRUE(search.Hosts().empty());
}

}  // namespace
