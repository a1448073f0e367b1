/*
 * Turns the text of SystemConf.json into tables and refuses them if a rule is broken. Parse maps
 * the text first, then runs Check inside ConfigFile::At, which is given the file's path. Check
 * goes through the tables group by group, and the small Require helpers throw at the first broken
 * rule. Award lists go through CheckAward, which looks ids up in PropConf and CollectConf.
 */
#include "app/config/SystemConfig.h"

#include <fmt/core.h>

#include "app/config/ConfigFile.h"
#include "app/config/DataConfig.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/Require.h"
#include "app/utils/StringUtils.h"
#include "home/task/TaskManager.h"

namespace tavinore::gameconf {
namespace {

using ConfigFile::FindRow;

// Emptiness is tested apart from the rows, because a visitor that runs per row has nothing to
// object to in an empty table.
template <class Row, class Visitor>
void CheckTable(std::string_view table, const std::vector<Row>& rows, Visitor check) {
  Require(!rows.empty(), fmt::format("{} is empty", table));
  ConfigFile::ForEachRow(table, rows, check);
}

// For a column that callers also use as the row's position.
template <class Row>
void RequireCountsFrom(int first, const std::vector<Row>& rows, const Row& row, int value,
                       std::string_view name) {
  // The position comes from the row's address, so `row` must be the element inside `rows` and not
  // a copy. With `first` 1, the third row has offset 2 and must hold 3.
  Require(value == first + (&row - rows.data()), fmt::format("{} must count from {}", name, first));
}

// Looks the row's own value up and expects to get the same row back. With the values 5, 7, 5 a
// lookup of 5 gives one address, which cannot match both rows, so the table is refused.
template <class Row>
void RequireUnique(const std::vector<Row>& rows, const Row& row, int Row::* field, std::string_view name) {
  Require(FindRow(rows, field, row.*field) == &row, fmt::format("{} is listed twice", name));
}

bool IsCollectItem(const SystemConfig& config, int id) {
  return FindRow(config.CollectConf, &CollectConfDefine::collectId, id) != nullptr;
}

// For tables that are drawn from by weight. A single weight of 0 passes, but a table of nothing
// but zeros does not.
template <class Row>
void CheckDraw(const SystemConfig& config, std::string_view table, const std::vector<Row>& rows) {
  CheckTable(table, rows, [&](const Row& row) {
    RequireCountsFrom(1, rows, row, row.Id, "Id");
    RequireAtLeast(row.weight, 0, "weight");
    config.CheckAward(row.award);
  });
  // Must come after CheckTable, which has refused an empty table by now: std::ranges::max has no
  // defined result for an empty range.
  Require(std::ranges::max(rows, {}, &Row::weight).weight > 0, fmt::format("{} has no weight", table));
}

void CheckItems(const SystemConfig& config) {
  CheckTable("PropConf", config.PropConf,
             [](const auto& row) { RequireAtLeast(row.exchangeCost, 0, "exchangeCost"); });
  // These two props are named in code, so their rows have to exist whatever else the table offers.
  for (const int propid : {PropId::BooomPropId, PropId::RefreshPropId}) {
    Require(FindRow(config.PropConf, &PropConfDefine::propid, propid),
            fmt::format("PropConf has no row for prop {}", propid));
  }
  CheckTable("CollectConf", config.CollectConf, [&](const auto& row) {
    RequireUnique(config.CollectConf, row, &CollectConfDefine::collectId, "collectId");
  });
  // The two rules together cap the table at kHeadCount rows. Fewer rows pass.
  CheckTable("HeadConf", config.HeadConf, [&](const auto& row) {
    RequireCountsFrom(1, config.HeadConf, row, row.Id, "Id");
    RequireInRange(row.Id, 1, kHeadCount, "Id");
  });
}

void CheckTasks(const SystemConfig& config) {
  CheckTable("TaskConf", config.TaskConf, [&](const auto& row) {
    RequireUnique(config.TaskConf, row, &TaskConfDefine::taskId, "taskId");
    // The column is a plain number, so it is cast first and then held between the two enumerators,
    // both of which are allowed.
    RequireInRange(static_cast<TaskTypeEnum>(row.type), TaskTypeEnum::UseProp, TaskTypeEnum::GetGold, "type");
    RequireAtLeast(row.targetValue, 1, "targetValue");
    RequireAtLeast(row.rateAward, 1, "rateAward");
  });
  // The exact count is needed here, as CheckTable would accept any number of rows above zero.
  Require(config.TaskBoxAwardConf.size() == kTaskBoxCount,
          "TaskBoxAwardConf needs a row for each of three chests");
  CheckTable("TaskBoxAwardConf", config.TaskBoxAwardConf, [&](const auto& row) {
    Require(config.CheckAward(row.award).size() >= 2, "a chest's tip shows two awards");
  });
}

void CheckStages(const SystemConfig& config) {
  CheckTable("LevelConf", config.LevelConf, [&](const auto& row) {
    RequireCountsFrom(1, config.LevelConf, row, row.level, "level");
    // The look at the row before depends on the level check above it: only the first row can have
    // level 1, so `&row - 1` stays inside the table. Totals of 0, 100, 100 fail at the third row,
    // because equal is not rising.
    Require(row.level == 1 ? row.exp == 0 : row.exp > (&row - 1)->exp, "exp must rise from 0");
    // A level may come without an award, but a list that is present must be valid.
    if (!row.levelAward.empty()) config.CheckAward(row.levelAward);
  });
  CheckTable("StarConf", config.StarConf, [&](const auto& row) {
    // Unlike the levels of LevelConf and TreeConf, these count from 0.
    RequireCountsFrom(0, config.StarConf, row, row.level, "level");
    RequireAtLeast(row.star, 1, "star");
    config.CheckAward(row.award);
  });
  CheckTable("TreeConf", config.TreeConf, [&](const auto& row) {
    RequireCountsFrom(1, config.TreeConf, row, row.level, "level");
    // The first stage is compared with 0, so its total must be at least 1; later ones must exceed
    // the row before.
    Require(row.water > (row.level == 1 ? 0 : (&row - 1)->water), "water must rise");
    // Calling front() is allowed because CheckAward throws rather than return an empty list.
    Require(IsCollectItem(config, config.CheckAward(row.award).front().awardId),
            "the first award must be a collection item");
  });
}

// Items go first because the award checks after them search PropConf and CollectConf. In another
// order, an empty CollectConf would show up as an unknown award instead of as an empty table.
void Check(const SystemConfig& config) {
  CheckItems(config);
  CheckTasks(config);
  CheckStages(config);
  CheckDraw(config, "LuckyConf", config.LuckyConf);
  CheckDraw(config, "SurpriseLuckyConf", config.SurpriseLuckyConf);
  CheckDraw(config, "DailyGiftConf", config.DailyGiftConf);
  const auto checkAward = [&config](const auto& row) { config.CheckAward(row.award); };
  CheckTable("AwardConf", config.AwardConf, checkAward);
  CheckTable("TreeAwardConf", config.TreeAwardConf, checkAward);
  // A store with nothing to offer is allowed.
  ConfigFile::ForEachRow("StoreConf", config.StoreConf, checkAward);
}

}  // namespace

SystemConfig SystemConfig::Parse(std::string_view text) {
  auto config = ConfigFile::Map<SystemConfig>(DataConfig::System_Config_Path, text);
  ConfigFile::At(DataConfig::System_Config_Path, [&config] { Check(config); });
  return config;
}

// Stricter than the game's own parsing, which would skip a mistyped entry and so pay less.
std::vector<AwardItem> SystemConfig::CheckAward(std::string_view award) const {
  // The parser's result is compared with a separate count of the entries, since the parser drops
  // what it cannot read. Three entries of which one is mistyped give 3 against 2 items, and the
  // list is refused.
  std::vector<AwardItem> items = StringExtension::GetAwardItems(award);
  const auto entries = std::ranges::count_if(StringUtils::Split(award, ';'),
                                             [](std::string_view entry) { return !entry.empty(); });
  // Empty entries are not counted, so a trailing semicolon does no harm, while an empty text has 0
  // entries and throws.
  Require(entries > 0 && entries == std::ssize(items), fmt::format("\"{}\" is not an award list", award));
  for (const auto& [id, count] : items) {
    // Gold is accepted by its id alone and needs no row in PropConf.
    Require(
        id == PropId::GoldId || FindRow(PropConf, &PropConfDefine::propid, id) || IsCollectItem(*this, id),
        fmt::format("award {} is unknown", id));
    RequireAtLeast(count, 1, "an award's count");
  }
  return items;
}

}  // namespace tavinore::gameconf
