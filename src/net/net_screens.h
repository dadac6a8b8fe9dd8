// The two screens before a network match: waiting for the other machine, and each machine's own profile choice.
#pragma once

#include <string>
#include <vector>

#include "net/lan_discovery.h"
#include "platform/services.h"
#include "ui/profile_picker.h"
#include "ui/widget.h"

struct NetWaitScene {
  MenuButton cancelButton;
  DiscoveryResponder responder;  // a host's answer to the joiners searching the local network
  std::vector<LocalAddress> addresses;  // this machine's, as a host shows them

  NetWaitScene();
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

// The local player's picker on its own side (host red left, joiner blue right); the other side shows the peer.
struct NetLobbyScene {
  ProfilePicker picker;
  MenuButton playButton;
  MenuButton cancelButton;

  NetLobbyScene();
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern NetWaitScene gNetWaitScene;
extern NetLobbyScene gNetLobbyScene;
