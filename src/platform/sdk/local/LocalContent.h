#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/sdk/GamesSdk.h"

namespace tavinore {

// What the local SDKs show. They know nothing of the game, which fills this in before it starts them.
struct LocalContent {
  static LocalContent& Get();

  struct HouseAd {
    std::string fullScreenView;
    std::string bannerView;
    std::string icon;
    std::string headlineKey;
  };
  std::vector<HouseAd> houseAds;  // Shown in turn. Without any, no ad fills.
  std::string leaderboardView;
  // The words for a key, in the player's language.
  std::function<std::string(const std::string& key)> text = [](const std::string& key) { return key; };
  // The name and avatar of whoever plays on this device. There is no account, so the name is empty until
  // the player has given one.
  std::function<UserProfile()> player = [] { return UserProfile{}; };

  // Gives every text in the view that has a tag the words for that key.
  void Label(const Ref<Node>& view) const;
};

}  // namespace tavinore
