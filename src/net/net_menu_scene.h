// The way into network play: host a game on a port, or join one by its address or from the hosts that answered on
// the local network.
#pragma once

#include "net/lan_discovery.h"
#include "ui/widget.h"

struct NetMenuScene {
  MenuButton hostButton;
  MenuButton joinButton;
  MenuButton cancelButton;
  TextField addressField;
  TextField portField;  // the port a hosted game waits on
  ClickLabel hostRows[MAX_DISCOVERED_HOSTS];
  DiscoverySearch search;
  uint32_t lastAskTick = 0;

  NetMenuScene();
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern NetMenuScene gNetMenuScene;

// What a field holds as typed, without the cursor of an edit still under way.
std::string FieldText(const TextField& field);
