#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/config/TreeRankConfig.h"
#include "framework/BaseInstance.h"

namespace tavinore {

// The kinds of robot: the leaders, those who chase them, and the crowd. The player is None.
enum class NpcType { None, First, Catch, Water };
inline constexpr std::array kRobotKinds{NpcType::First, NpcType::Catch, NpcType::Water};

// However long a robot goes on improving, its score keeps to six digits.
inline constexpr int kMaxRobotScore = 999'998;

// The tables of TreeRankConf.json. Loading checks that every kind of robot and every place has its rows, so
// the ladder's lookups cannot fail.
class TreeRankConfigManager : public BaseInstance<TreeRankConfigManager> {
 public:
  // Only the first call counts. It throws, naming the table and row, for a file that the ladder cannot run
  // on.
  void LoadConfig(std::string_view text);

  const gameconf::TreeNpcConfDefine* GetNpcConfByType(NpcType type) const;
  std::vector<gameconf::TreeNpcRefreshConfDefine> GetNpcRefreshConfByType(NpcType type) const;
  const gameconf::TreeRankUpdateConfDefine* GetTreeRankUpdateConfByType(NpcType type) const;
  const gameconf::TreeRankScoreConfDefine* GetTreeRankScoreConfByType(int rank) const;

 private:
  gameconf::TreeRankConfig _config;
  bool _isLoaded = false;
};

}  // namespace tavinore
