// Two real games over loopback, each seat a computer opponent chosen from the command line: a whole match to both
// results screens, and the ways a session ends early. What each game reports on standard error ("net: ...") tells
// where it is.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/real_game.h"
#include "net/enet_link.h"
#include "net/packet.h"

namespace {

namespace fs = std::filesystem;
using harness::RealGame;

constexpr const char* NET_BOX = "Sie\xC5\xA5";  // the boxes' caption as X names the window, in UTF-8

class NetworkMatchTest : public testing::Test {
 protected:
  // A port of this test process's own, so that suites run side by side do not meet.
  static std::string Port(int offset) { return std::to_string(20000 + (getpid() % 10000) * 3 + offset); }

  // In the test's sandbox unless given another (a data folder of its own), and the game unless given another build.
  std::unique_ptr<RealGame> Start(const std::string& name, std::vector<std::string> arguments,
                                  const harness::Sandbox* files = nullptr, const std::string& executable = "") {
    const fs::path root = (files != nullptr ? *files : sandbox_).Root();
    const fs::path home = root / name;
    fs::create_directories(home);
    arguments.insert(arguments.begin(), {"--data", (root / "Data").string(), "--profiles",
                                         (home / "profiles.dat").string(), "--scale", "1", "--window", "--language", "sk"});
    auto game = std::make_unique<RealGame>(home, harness::LaunchOptions{arguments, "/", false, {}, executable});
    EXPECT_TRUE(game->WaitForWindow()) << game->StandardError();
    return game;
  }

  // The first standard-error line that starts with `prefix`, once it is there; "" when it never comes.
  static std::string AwaitLine(RealGame& game, const std::string& prefix, int timeoutMilliseconds) {
    constexpr int PAUSE = 200;
    for (int waited = 0; waited <= timeoutMilliseconds; waited += PAUSE) {
      const std::string text = game.StandardError();
      if (const size_t at = text.find(prefix); at != std::string::npos) {
        return text.substr(at, text.find('\n', at) - at);
      }
      if (!game.Running()) break;
      RealGame::Sleep(PAUSE);
    }
    return "";
  }

  // Datagrams that are not even ENet's, straight at the port.
  static void SendGarbageDatagrams(uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    uint8_t bytes[600];
    for (int datagram = 0; datagram < 200; ++datagram) {
      for (size_t index = 0; index < sizeof bytes; ++index) bytes[index] = static_cast<uint8_t>(datagram * 31 + index * 7);
      sendto(socket, bytes, 1 + datagram * 3, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    close(socket);
  }

  // Connects over ENet, sends `first` as the first packet and waits for the host to hang up.
  static bool TurnedAway(uint16_t port, const std::vector<uint8_t>& first) {
    NetLink stranger;
    if (!stranger.Join("127.0.0.1", port)) return false;
    bool sent = false;
    for (int poll = 0; poll < 200; ++poll) {
      for (const LinkEvent& event : stranger.Poll(50)) {
        if (event.kind == LinkEvent::Kind::Connected) {
          stranger.Send(CHANNEL_RELIABLE, first);
          sent = true;
        }
        if (event.kind == LinkEvent::Kind::Disconnected) return sent;
      }
    }
    return false;
  }

  harness::Sandbox sandbox_;
};

// Minutes of real time, which a loaded machine stretches: run on its own by scripts/ci/25-network-match.sh, not in
// the suite beside everything else.
TEST_F(NetworkMatchTest, DISABLED_TwoComputerSeatsPlayAWholeMatchToTheSameEnd) {
  auto host = Start("host", {"--host", Port(0), "--play-as", "UI Predator", "--wins", "1", "--detail", "high"});
  auto joiner = Start("joiner", {"--join", "127.0.0.1:" + Port(0), "--play-as", "UI Robocop"});
  constexpr int MATCH_MS = 900000;
  const std::string hostEnd = AwaitLine(*host, "net: over", MATCH_MS);
  const std::string joinerEnd = AwaitLine(*joiner, "net: over", MATCH_MS);
  ASSERT_FALSE(hostEnd.empty()) << host->StandardError();
  ASSERT_FALSE(joinerEnd.empty()) << joiner->StandardError();
  // Step, checksum and winner; what each machine waited and sent is its own.
  const auto deciding = [](const std::string& line) { return line.substr(0, line.find(" waited=")); };
  EXPECT_EQ(deciding(hostEnd), deciding(joinerEnd));
  EXPECT_EQ(host->StandardError().find("net: ended"), std::string::npos) << host->StandardError();
  EXPECT_EQ(joiner->StandardError().find("net: ended"), std::string::npos) << joiner->StandardError();
}

// A waiting host gets datagrams of no protocol and then a game of another protocol version: it turns both away and
// still takes the real joiner after them. That joiner's Escape then gives the host its box, and a host killed in the
// next match gives the joiner its own.
TEST_F(NetworkMatchTest, AHostTurnsAwayStrangersAndEitherSideLeavingGivesTheOtherItsBox) {
  auto host = Start("host", {"--host", Port(1), "--play-as", "UI Predator"});
  const auto port = static_cast<uint16_t>(std::stoi(Port(1)));
  SendGarbageDatagrams(port);
  for (const std::vector<uint8_t>& first : {std::vector<uint8_t>{0xFF, 0x00, 0x13, 0x37},
                                            EncodePacket(HelloPacket{NET_PROTOCOL_VERSION + 1, "0.0.1", 1})}) {
    EXPECT_TRUE(TurnedAway(port, first));
  }
  EXPECT_TRUE(host->Running());

  auto joiner = Start("joiner", {"--join", "127.0.0.1:" + Port(1), "--play-as", "UI Robocop"});
  ASSERT_FALSE(AwaitLine(*host, "net: started", 20000).empty()) << host->StandardError();
  ASSERT_FALSE(AwaitLine(*joiner, "net: started", 20000).empty()) << joiner->StandardError();
  RealGame::Sleep(1000);
  joiner->Press("Escape");
  EXPECT_EQ(AwaitLine(*host, "net: ended", 10000), "net: ended reason=left") << host->StandardError();
  EXPECT_TRUE(host->AnswerBox(NET_BOX, "Return"));

  // A new pair plays the next match, and the host dies in it.
  joiner.reset();
  host.reset();
  host = Start("host2", {"--host", Port(1), "--play-as", "UI Predator"});
  auto second = Start("second", {"--join", "127.0.0.1:" + Port(1), "--play-as", "UI Robocop"});
  ASSERT_FALSE(AwaitLine(*second, "net: started", 30000).empty()) << second->StandardError();
  host.reset();  // killed: nothing more comes from it
  EXPECT_EQ(AwaitLine(*second, "net: ended", 15000), "net: ended reason=lost") << second->StandardError();
  EXPECT_TRUE(second->AnswerBox(NET_BOX, "Return"));
  EXPECT_TRUE(second->Running());
}

// The joiner is a build of the game whose match parts from the host's early on (one fort loses a point on its machine
// alone): both find it at the next checksum, show the desync box, go back to the main menu, and each writes both
// machines' summaries to the file that box names, beside its own profiles.
TEST_F(NetworkMatchTest, ADesyncGivesBothSidesTheBoxAndBothSummaries) {
  const harness::Sandbox joinerFiles;
  auto host = Start("host", {"--host", Port(2), "--play-as", "UI Predator", "--detail", "low"});
  auto joiner = Start("joiner", {"--join", "127.0.0.1:" + Port(2), "--play-as", "UI Robocop"}, &joinerFiles,
                      std::string(DURNAVEL_BINARY_DIR) + "/tests/durnavel_desyncing");
  constexpr int DESYNC_MS = 60000;
  for (RealGame* game : {host.get(), joiner.get()}) {
    EXPECT_EQ(AwaitLine(*game, "net: ended", DESYNC_MS), "net: ended reason=desync") << game->StandardError();
  }
  const struct {
    const harness::Sandbox& files;
    const char* name;
    const char* ours;
    const char* theirs;
  } sides[] = {{sandbox_, "host", "This machine (host, red):", "The other machine (joiner, blue):"},
               {joinerFiles, "joiner", "This machine (joiner, blue):", "The other machine (host, red):"}};
  for (const auto& side : sides) {
    const harness::Bytes bytes = harness::ReadBytes(side.files.Root() / side.name / "desync.txt");
    const std::string report(bytes.begin(), bytes.end());
    const size_t ours = report.find(side.ours);
    const size_t theirs = report.find(side.theirs);
    ASSERT_NE(ours, std::string::npos) << report;
    ASSERT_NE(theirs, std::string::npos) << report;
    const std::string oursSummary = report.substr(ours + std::strlen(side.ours), theirs - ours - std::strlen(side.ours));
    const std::string theirSummary = report.substr(theirs + std::strlen(side.theirs));
    EXPECT_NE(theirSummary.find("fort 0: at"), std::string::npos) << "no summary from the other machine: " << report;
    EXPECT_NE(oursSummary, theirSummary) << report;
  }
  // Both boxes first: one still open would cover the other game's window.
  for (RealGame* game : {host.get(), joiner.get()}) EXPECT_TRUE(game->AnswerBox(NET_BOX, "Return"));
  for (const auto& [game, name] : {std::pair{host.get(), "host"}, std::pair{joiner.get(), "joiner"}}) {
    const harness::Screenshot menu = game->ShootWhen(std::string("desync_menu_") + name, [](const harness::Screenshot& shot) {
      return shot.Near(60, 100, {232, 158, 68}) && shot.Near(560, 285, {40, 42, 36});
    });
    EXPECT_TRUE(menu.Near(60, 100, {232, 158, 68})) << name << " not back at the main menu: " << menu.File();
  }
}

}  // namespace
