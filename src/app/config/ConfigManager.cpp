/*
 * Reads six configuration files at start-up and then answers lookups from the tables in memory.
 * InitConfig keeps four of the files as members and passes the text of the robot and tree rank
 * files to their own managers. The lookups scan a table from its first row, and those that return
 * a row give a pointer into the member table, not a copy. Such a pointer holds until InitConfig
 * assigns that table again. Before the load the tables are empty, so lookups find nothing, except
 * that GetGameListConf waits for its file.
 */
#include "app/config/ConfigManager.h"

#include "app/config/ConfigFile.h"
#include "app/config/DataConfig.h"
#include "app/utils/RandUtils.h"
#include "app/utils/StringUtils.h"
#include "engine/ladder/GameRobotConfigManager.h"
#include "framework/resources/ResManager.h"
#include "tree/event/TreeRankConfigManager.h"

namespace tavinore {

using namespace gameconf;
using ConfigFile::FindRow;

namespace {

// The draw has to point into rows itself, because the position comes from the distance to the
// first element: the third row is 2 away and gives 3. A draw without a result falls back to the
// last position, which is 0 for an empty table.
template <class Row>
int PickPosition(const std::vector<Row>& rows) {
  const Row* drawn = RandUtils::WeightedDraw(rows, [](const Row& row) { return row.weight; });
  return static_cast<int>(drawn ? drawn - rows.data() + 1 : std::ssize(rows));
}

}  // namespace

// The files are awaited and parsed in a fixed order, and the first failure ends the load: tables
// assigned before it stay filled, later ones keep their old content. Calling this again replaces
// the tables and invalidates row pointers handed out earlier.
Task<> ConfigManager::InitConfig() {
  const auto load = [](std::string_view path) {
    return ResManager::Instance().LoadTextAsync(std::string(path));
  };
  auto language = load(DataConfig::Language_Config_Path);
  auto system = load(DataConfig::System_Config_Path);
  auto gameEx = load(DataConfig::GameEx_Config_Path);
  auto global = load(DataConfig::Global_Config_Path);
  auto robots = load(DataConfig::GameRobot_Config_Path);
  auto treeRank = load(DataConfig::TreeRank_Config_Path);

  _languageConf = ConfigFile::Map<LocalizationConfig>(DataConfig::Language_Config_Path, co_await language);
  _systemConf = SystemConfig::Parse(co_await system);
  // From this assignment on, the condition in GetGameListConf holds, although the global, robot
  // and tree rank files may still be pending.
  _gameExConfig = ConfigFile::Map<GameExConfig>(DataConfig::GameEx_Config_Path, co_await gameEx);
  _globalConfig = ConfigFile::Map<GlobalConfig>(DataConfig::Global_Config_Path, co_await global);
  // Has to follow the assignment of _globalConfig, which it reads. The wrapper puts the path in
  // front of a failing key, so the message reads path, key, cause.
  ConfigFile::At(DataConfig::Global_Config_Path, [this] { InitSimulateConfig(); });
  GameRobotConfigManager::Instance().LoadConfig(co_await robots);
  TreeRankConfigManager::Instance().LoadConfig(co_await treeRank);
}

// Const because it writes to the SimulateConfig singleton and not to this object. A key that the
// file lacks reaches ToInt as the empty text, under the key's name if that throws. Until this has
// run, SimulateConfig holds its defaults, such as a cycle of 24 days.
void ConfigManager::InitSimulateConfig() const {
  const auto read = [this](std::string_view key) {
    return ConfigFile::At(key, [&] { return StringUtils::ToInt(GetGlobalConfigByKey(key)); });
  };
  SimulateConfig::Instance().StarEventCycle = read("StarEventCycle");
  SimulateConfig::Instance().TableVideoAdCnt = read("TableVideoAdCnt");
  SimulateConfig::Instance().TableNoVideoAdCnt = read("TableNoVideoAdCnt");
  SimulateConfig::Instance().HistoryGameCnt = read("HistoryGameCnt");
}

const LanguageConfDefine* ConfigManager::GetLanguageTextById(int id) const {
  return FindRow(_languageConf.LanguageConf, &LanguageConfDefine::Id, id);
}

// Returns a copy. A missing key and a key with an empty value look the same to the caller.
std::string ConfigManager::GetGlobalConfigByKey(std::string_view key) const {
  return ConfigFile::GlobalValue(_globalConfig.GlobalConf, key);
}

// May be called before or during the load. If the load fails before the list is assigned, the
// condition stays false. The caller gets its own copy of the list, so a later load does not
// disturb it.
Task<std::vector<GameListDefine>> ConfigManager::GetGameListConf() const {
  co_await WaitUntil([this] { return _gameExConfig.has_value(); });
  co_return _gameExConfig->GameList;
}

// Matches the propid column and not the row's Id, unlike the award and store lookups that follow.
const PropConfDefine* ConfigManager::GetPropConfByPropId(int propid) const {
  return FindRow(_systemConf.PropConf, &PropConfDefine::propid, propid);
}

const AwardConfDefine* ConfigManager::GetAwardConfByType(int awardType) const {
  return FindRow(_systemConf.AwardConf, &AwardConfDefine::Id, awardType);
}

const StoreConfDefine* ConfigManager::GetStoreConfById(int id) const {
  return FindRow(_systemConf.StoreConf, &StoreConfDefine::Id, id);
}

const TaskConfDefine* ConfigManager::GetTaskConfByTaskId(int taskId) const {
  return FindRow(_systemConf.TaskConf, &TaskConfDefine::taskId, taskId);
}

const LuckyConfDefine* ConfigManager::GetLuckyConfById(int id) const {
  return FindRow(_systemConf.LuckyConf, &LuckyConfDefine::Id, id);
}

const SurpriseLuckyConfDefine* ConfigManager::GetSurpriseLuckyConfById(int id) const {
  return FindRow(_systemConf.SurpriseLuckyConf, &SurpriseLuckyConfDefine::Id, id);
}

const DailyGiftConfDefine* ConfigManager::GetDailyGiftConfById(int id) const {
  return FindRow(_systemConf.DailyGiftConf, &DailyGiftConfDefine::Id, id);
}

int ConfigManager::GetLuckyItemByRange() const {
  return PickPosition(_systemConf.LuckyConf);
}
int ConfigManager::GetSurpriseLuckyItemByRange() const {
  return PickPosition(_systemConf.SurpriseLuckyConf);
}
int ConfigManager::GetDailyGiftItemByRange() const {
  return PickPosition(_systemConf.DailyGiftConf);
}

const LevelConfDefine* ConfigManager::GetLevelConfByLevel(int levelid) const {
  return FindRow(_systemConf.LevelConf, &LevelConfDefine::level, levelid);
}

// Every row is visited and the last one that is met wins, so the rows must be in rising order of
// exp. With levels 1, 2 and 3 at 0, 100 and 300, an exp of 150 gives 2. An exp below every row
// gives 0.
int ConfigManager::GetNowLevelByExp(int exp) const {
  int level = 0;
  for (const LevelConfDefine& row : _systemConf.LevelConf) {
    if (exp >= row.exp) level = row.level;
  }
  return level;
}

// The result 0 can mean a level without a row as well as a level that needs no exp.
int ConfigManager::GetExpByLevel(int level) const {
  const LevelConfDefine* row = GetLevelConfByLevel(level);
  return row ? row->exp : 0;
}

// Expects levels that run from 0 to one less than the row count: with 10 rows, 15 becomes 9 and -3
// becomes 0. For an empty table the upper limit is -1, the outer max lifts it to 0, and the search
// gives null.
const StarConfDefine* ConfigManager::GetGameStarConfByLevel(int starLevelId) const {
  const int level = std::max(std::min(starLevelId, GetGameStarConfCount() - 1), 0);
  return FindRow(_systemConf.StarConf, &StarConfDefine::level, level);
}

const TreeConfDefine* ConfigManager::GetTreeConfigByLevel(int level) const {
  return FindRow(_systemConf.TreeConf, &TreeConfDefine::level, level);
}

int ConfigManager::GetTreeTargetByLevel(int level) const {
  const TreeConfDefine* row = GetTreeConfigByLevel(level);
  return row ? row->water : 0;
}

// Takes the last row for the highest, which holds only while the rows are in rising order of
// water.
int ConfigManager::GetTreeMaxTarget() const {
  return _systemConf.TreeConf.empty() ? 0 : _systemConf.TreeConf.back().water;
}

// Starts at 1, the stage that grows before any row is met. With stages 1, 2 and 3 at 10, 30 and
// 60, a water of 35 completes stage 2 and gives 3. From 60 on the result is 4, which has no row,
// so GetTreeConfigByLevel gives null for it and GetTreeTargetByLevel gives 0.
int ConfigManager::GetNowTreeLevelByWater(int water) const {
  int level = 1;
  for (const TreeConfDefine& row : _systemConf.TreeConf) {
    if (water >= row.water) level = row.level + 1;
  }
  return level;
}

// Both ends of a range belong to it. Where ranges overlap, the earlier row decides.
std::string ConfigManager::GetTreeAwardByRank(int rank) const {
  for (const TreeAwardConfDefine& row : _systemConf.TreeAwardConf) {
    if (row.rankMin <= rank && rank <= row.rankMax) return row.award;
  }
  return {};
}

const CollectConfDefine* ConfigManager::GetCollectConfigById(int id) const {
  return FindRow(_systemConf.CollectConf, &CollectConfDefine::collectId, id);
}

// The rows keep their file order. The vector belongs to the caller, but its pointers lead into the
// table.
std::vector<const CollectConfDefine*> ConfigManager::GetCollectListByType(int type) const {
  std::vector<const CollectConfDefine*> rows;
  for (const CollectConfDefine& row : _systemConf.CollectConf) {
    if (row.type == type) rows.push_back(&row);
  }
  return rows;
}

const HeadConfDefine* ConfigManager::GetHeadConfById(int id) const {
  return FindRow(_systemConf.HeadConf, &HeadConfDefine::Id, id);
}

}  // namespace tavinore
