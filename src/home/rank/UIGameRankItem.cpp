#include "home/rank/UIGameRankItem.h"

#include "app/language/LanguageManager.h"
#include "engine/ladder/GameRankConfig.h"
#include "services/online/GameServiceManager.h"

namespace tavinore {
namespace {

constexpr int kUnknownPlayerText = 117002;
constexpr std::string_view kUnknownAvatar = "Assets/AssetPackage/Game/Common/Image/avatar_blank.png";

}  // namespace

void UIGameRankItem::InitData(const LeaderboardScore& data) {
  _row.Show(data.rank);
  txt_score->SetColor(GameRankConfig::GetTextColor(data.rank));
  txt_score->SetNumber(data.value);

  // The cell may still be waiting for the profile of the entry that it showed before.
  _profileLoad.Cancel();
  txt_name->SetText(Localized(kUnknownPlayerText));
  rawimg_head->SetSprite(kUnknownAvatar);
  _profileLoad.Start(LoadProfile(data.userId));
}

Task<> UIGameRankItem::LoadProfile(std::string userId) {
  const std::optional<UserProfile> profile =
      co_await GameServiceManager::Instance().LoadUser(std::move(userId));
  if (!profile) co_return;
  // A service without accounts has no name for a player who has not typed one.
  if (!profile->userName.empty()) txt_name->SetText(GameRankConfig::ShortName(profile->userName));
  if (!profile->image.empty()) rawimg_head->SetSprite(profile->image);
}

}  // namespace tavinore
