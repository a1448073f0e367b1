/*
 * Fills the LocalContent that the local SDKs read. Paths and headline keys are fixed, so Init
 * builds them once. Words and the player are given as functions instead, so that each call reads
 * the language and the profile of that moment.
 */
#include "services/LocalServices.h"

#include <fmt/core.h>

#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "framework/events/EventManager.h"
#include "platform/sdk/local/LocalAds.h"
#include "platform/sdk/local/LocalContent.h"

namespace tavinore::LocalServices {
namespace {

constexpr std::string_view kRoot = "Assets/AssetPackage/Game/";
constexpr int kBlocksHeadlineText = 111010;
constexpr int kTreeHeadlineText = 111012;
constexpr int kTreasureHeadlineText = 111014;

// ViewPath("Ad", "Blocks") gives "Assets/AssetPackage/Game/Services/UI/AdBlocks.prefab"; with no
// theme the kind alone is the file's name.
std::string ViewPath(std::string_view kind, std::string_view theme = {}) {
  return fmt::format("{}Services/UI/{}{}.prefab", kRoot, kind, theme);
}

LocalContent::HouseAd HouseAd(std::string_view theme, std::string_view icon, int headlineText) {
  return {ViewPath("Ad", theme), ViewPath("Banner", theme), std::string(kRoot).append(icon),
          std::to_string(headlineText)};
}

// There is no account, so the only name is the one that the player typed, if they have.
UserProfile Player() {
  const PlayerInfo& info = PlayerInfoManager::Instance().GetPlayerInfo();
  return {{}, info.name, HeadSpritePath(info.head)};
}

}  // namespace

void Init() {
  LocalContent& content = LocalContent::Get();
  content.houseAds = {HouseAd("Blocks", "Game/Image/fangkuai7.png", kBlocksHeadlineText),
                      HouseAd("Tree", "Tree/Tree/Image/tree_6.png", kTreeHeadlineText),
                      HouseAd("Treasure", "Task/Image/rw_bx_3_2.png", kTreasureHeadlineText)};
  content.leaderboardView = ViewPath("Leaderboard");
  content.text = [](const std::string& key) { return Localized(StringUtils::ToInt(key)); };
  content.player = Player;
  // A banner labelled earlier would keep its words in the old language, so a change of language
  // has the banners labelled again.
  EventManager::Instance().RegisterHandler(Events::Language_Change, &content,
                                           [] { LocalAds::RelabelBanners(); });
}

}  // namespace tavinore::LocalServices
