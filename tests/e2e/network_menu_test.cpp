// Network play as a person finds it: two real games, one hosting from the network menu on a port typed into it, the
// other joining by the address typed into its own; both pick their first profile (a computer opponent) in the lobby,
// where each shows the other's picture, and the match starts on both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "harness/click_targets.h"
#include "harness/harness.h"
#include "harness/real_game.h"

namespace {

namespace fs = std::filesystem;
using harness::RealGame;
namespace net_menu = harness::net_menu;

constexpr harness::Point PICTURE = {440, 90};  // the blue side's profile picture in the lobby

class NetworkMenuTest : public testing::Test {
 protected:
  std::unique_ptr<RealGame> Start(const std::string& name, std::vector<std::string> arguments) {
    const fs::path home = sandbox_.Root() / name;
    fs::create_directories(home);
    arguments.insert(arguments.begin(), {"--data", (sandbox_.Root() / "Data").string(), "--profiles",
                                         (home / "profiles.dat").string(), "--scale", "1", "--window", "--language", "sk"});
    harness::LaunchOptions options;
    options.arguments = arguments;
    auto game = std::make_unique<RealGame>(home, options);
    EXPECT_TRUE(game->WaitForWindow()) << game->StandardError();
    return game;
  }

  // Until the button column has come to rest.
  static void Settle(RealGame& game) { game.ShootWhenStill("settling", 430, 190, 640, 460); }

  // Clicks into a field, clears what it holds and types the text, finished with Enter.
  static void Fill(RealGame& game, harness::Point field, const std::string& text, int oldLength) {
    game.Click(field);
    for (int erased = 0; erased < oldLength; ++erased) game.Press("BackSpace");
    game.Type(text);
    game.Press("Return");
  }

  static bool SawLine(RealGame& game, const std::string& prefix) {
    return harness::WaitUntil([&] { return game.StandardError().find(prefix) != std::string::npos || !game.Running(); },
                              std::chrono::milliseconds(200)) &&
           game.StandardError().find(prefix) != std::string::npos;
  }

  harness::Sandbox sandbox_;
};

TEST_F(NetworkMenuTest, OneGameHostsFromTheMenuAndTheOtherJoinsByTypingItsAddress) {
  const std::string port = std::to_string(50000 + getpid() % 10000);
  auto host = Start("host", {"--own-view"});
  auto joiner = Start("joiner", {});

  host->Raise();
  Settle(*host);
  host->Click(harness::main_menu::NETWORK);
  Settle(*host);
  host->Shoot("net_menu_sk");
  Fill(*host, net_menu::PORT_FIELD, port, 5);
  host->Click(net_menu::HOST);
  Settle(*host);
  host->Shoot("net_waiting_sk");

  joiner->Raise();
  Settle(*joiner);
  joiner->Click(harness::main_menu::NETWORK);
  Settle(*joiner);
  Fill(*joiner, net_menu::ADDRESS_FIELD, "127.0.0.1:" + port, 0);
  joiner->Click(net_menu::JOIN);
  Settle(*joiner);
  const harness::Screenshot joinerLobby = joiner->Shoot("net_lobby_joiner_sk");
  joiner->Click(harness::net_lobby::PLAY);
  host->Raise();
  Settle(*host);
  // Both picked their first profile: once the joiner is ready, the host shows its picture where the joiner's own
  // picker shows it.
  const auto peerPicture = [&](const harness::Screenshot& shot) {
    return shot.DifferingPixels(joinerLobby, PICTURE.x, PICTURE.y, PICTURE.x + 80, PICTURE.y + 80);
  };
  const harness::Screenshot hostLobby =
      host->ShootWhen("net_lobby_host_sk", [&](const harness::Screenshot& shot) { return peerPicture(shot) < 100; });
  EXPECT_LT(peerPicture(hostLobby), 100) << hostLobby.File();
  host->Click(harness::net_lobby::PLAY);

  EXPECT_TRUE(SawLine(*host, "net: started")) << host->StandardError();
  EXPECT_TRUE(SawLine(*joiner, "net: started")) << joiner->StandardError();
  RealGame::Sleep(3000);
  host->Raise();
  host->Shoot("net_match_own_view_sk");
  joiner->Raise();
  joiner->Shoot("net_match_split_sk");
  EXPECT_EQ(host->StandardError().find("net: ended"), std::string::npos) << host->StandardError();
  EXPECT_EQ(joiner->StandardError().find("net: ended"), std::string::npos) << joiner->StandardError();
}

}  // namespace
