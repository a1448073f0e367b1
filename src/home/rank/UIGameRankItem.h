#pragma once

#include <string>

#include "engine/ladder/RankRowView.h"
#include "platform/sdk/GamesSdk.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// A row of the leaderboard. Its name and avatar are neutral until the games service sends the profile.
class UIGameRankItem : public CompBase {
 public:
  using CompBase::CompBase;

  void InitData(const LeaderboardScore& data);

 private:
  Task<> LoadProfile(std::string userId);

  TaskScope _profileLoad;

  RankRowView _row{Find("@img_bg")};
  Ref<Text> txt_name = Find<Text>("@txt_name");
  Ref<Text> txt_score = Find<Text>("@txt_score");
  Ref<Image> rawimg_head = Find<Image>("@rawimg_head");
};

}  // namespace tavinore
