#pragma once

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "platform/json/Json.h"

// The rows of SystemConf.json. Every `award` is an award list.
namespace tavinore::gameconf {

struct PropConfDefine {
  int Id = 0;
  int propid = 0;
  int propNameId = 0;    // A text id.
  int exchangeCost = 0;  // In gold.
  JSON_FIELDS(Id, propid, propNameId, exchangeCost)
};

struct TaskConfDefine {
  int Id = 0;
  int taskId = 0;
  int type = 0;           // A TaskTypeEnum.
  int taskContentId = 0;  // A text id.
  std::string icon;
  int param = 0;
  int targetValue = 0;
  int rateAward = 0;
  JSON_FIELDS(Id, taskId, type, taskContentId, icon, param, targetValue, rateAward)
};

struct TaskBoxAwardConfDefine {
  int Id = 0;
  int boxId = 0;
  std::string award;
  int target = 0;
  JSON_FIELDS(Id, boxId, award, target)
};

// A segment of a wheel. The ids count from 1 in file order.
struct LuckyConfDefine {
  int Id = 0;
  int taskId = 0;
  std::string award;
  int weight = 0;
  std::string icon;
  JSON_FIELDS(Id, taskId, award, weight, icon)
};

using SurpriseLuckyConfDefine = LuckyConfDefine;

struct DailyGiftConfDefine {
  int Id = 0;
  std::string award;
  int weight = 0;
  std::string icon;
  JSON_FIELDS(Id, award, weight, icon)
};

struct AwardConfDefine {
  int Id = 0;  // The award type.
  std::string award;
  JSON_FIELDS(Id, award)
};

struct StoreConfDefine {
  int Id = 0;
  int type = 0;
  int cost = 0;
  std::string icon;
  int extraAward = 0;
  std::string award;
  int hot = 0;
  JSON_FIELDS(Id, type, cost, icon, extraAward, award, hot)
};

struct LevelConfDefine {
  int Id = 0;
  int level = 0;
  int exp = 0;  // The total at which the level is reached.
  std::string levelAward;
  JSON_FIELDS(Id, level, exp, levelAward)
};

struct StarConfDefine {
  int Id = 0;
  int level = 0;
  int star = 0;
  std::string award;
  JSON_FIELDS(Id, level, star, award)
};

struct TreeConfDefine {
  int Id = 0;
  int level = 0;
  int water = 0;  // The total that completes the stage.
  std::string award;
  JSON_FIELDS(Id, level, water, award)
};

struct TreeAwardConfDefine {
  int Id = 0;
  int rankMin = 0;
  int rankMax = 0;
  std::string award;
  JSON_FIELDS(Id, rankMin, rankMax, award)
};

struct CollectConfDefine {
  int Id = 0;
  int collectId = 0;
  std::string icon;
  int type = 0;
  int group = 0;
  int groupLv = 0;
  int exist = 0;
  int showTime = 0;
  JSON_FIELDS(Id, collectId, icon, type, group, groupLv, exist, showTime)
};

struct HeadConfDefine {
  int Id = 0;  // The avatar's number.
  int collectId = 0;
  std::string icon;
  int level = 0;  // The player level that unlocks it.
  JSON_FIELDS(Id, collectId, icon, level)
};

struct SystemConfig {
  // Refuses tables that the game could not run on, naming the file, the table and the row.
  static SystemConfig Parse(std::string_view text);
  // Gives the items of an award list, and throws unless each is known and there is at least one.
  std::vector<AwardItem> CheckAward(std::string_view award) const;

  std::vector<PropConfDefine> PropConf;
  std::vector<TaskConfDefine> TaskConf;
  std::vector<TaskBoxAwardConfDefine> TaskBoxAwardConf;
  std::vector<LuckyConfDefine> LuckyConf;
  std::vector<SurpriseLuckyConfDefine> SurpriseLuckyConf;
  std::vector<DailyGiftConfDefine> DailyGiftConf;
  std::vector<AwardConfDefine> AwardConf;
  std::vector<StoreConfDefine> StoreConf;
  std::vector<LevelConfDefine> LevelConf;
  std::vector<StarConfDefine> StarConf;
  std::vector<TreeConfDefine> TreeConf;
  std::vector<TreeAwardConfDefine> TreeAwardConf;
  std::vector<CollectConfDefine> CollectConf;
  std::vector<HeadConfDefine> HeadConf;
  JSON_FIELDS(PropConf, TaskConf, TaskBoxAwardConf, LuckyConf, SurpriseLuckyConf, DailyGiftConf, AwardConf,
              StoreConf, LevelConf, StarConf, TreeConf, TreeAwardConf, CollectConf, HeadConf)
};

}  // namespace tavinore::gameconf
