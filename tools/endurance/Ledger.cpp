/*
 * Compares the player's worth before and after a frame with the awards that the store marked as
 * claimed in it. Audit joins the stored texts into one string and stops there while that is
 * unchanged. Otherwise ReadAccount gives what is held and owed, ReadMarks what is claimed or
 * drawn, and NewAwards sets these marks against the ones kept from earlier audits. The gain must
 * then fit the new awards, with a margin for draws, doubled notes and spent props. Frames that are
 * not judged still replace the kept account and marks, so the next comparison starts from them.
 */
#include "endurance/Ledger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/ConfigManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/utils/StringUtils.h"
#include "app/utils/TimeUtils.h"
#include "engine/GameConfigManager.h"
#include "home/gift/DailyGiftManager.h"
#include "home/lucky/LuckyManager.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "home/task/TaskManager.h"
#include "services/level/LevelManager.h"
#include "services/props/PropManager.h"
#include "tree/event/TreeManager.h"

namespace tavinore::endurance {
namespace {

constexpr std::array kGoods{PropId::GoldId, PropId::BooomPropId, PropId::RefreshPropId};
// A change in one of these texts leads to a full audit. The daily wheel, gift and surprise records
// are read by ReadMarks, but do not start one by themselves.
constexpr std::array kAuditedKeys{
    KeyConfig::PlayerInfo_Key, KeyConfig::PropList_Key, KeyConfig::UnpaidAward_Key, KeyConfig::LevelAward_Key,
    KeyConfig::TaskList_Key,   KeyConfig::TreeInfo_Key, KeyConfig::TreeEndAward_Key};
// These sell for gold or for an ad, and keep no mark.
constexpr std::array kShops{"UIStore", "UIFreeGold", "UIBuyProp"};
constexpr int kWheelExtraAward = 1;

// An empty text gives a default T, so a new player's missing records need no special case in the
// callers.
template <class T>
T Stored(std::string_view key) {
  const std::string text = Prefs::GetString(key);
  return text.empty() ? T{} : Json::ToObject<T>(text);
}

void Add(Ledger::Goods& goods, std::string_view award) {
  for (const AwardItem& item : StringExtension::GetAwardItems(award)) goods[item.awardId] += item.awardCnt;
}

Ledger::Goods RichestGift() {
  Ledger::Goods richest;
  // Ids are tried from 1 upwards and the first one without a row ends the search, so the gift
  // table has to be numbered without gaps.
  for (int id = 1; const auto* row = ConfigManager::Instance().GetDailyGiftConfById(id); ++id) {
    Ledger::Goods gift;
    Add(gift, row->award);
    richest = std::max(richest, gift);
  }
  return richest;
}

}  // namespace

// Paying a note leaves the worth as it was: 100 held and 20 unpaid are worth 120, and so are 120
// held and none unpaid.
Ledger::Goods Ledger::Account::Worth() const {
  Goods worth = held;
  for (const int id : kGoods) worth[id] += unpaid.at(id);
  return worth;
}

Ledger::Account Ledger::ReadAccount() {
  Account account;
  // Every audited item gets an entry, even at zero, because Worth and Audit read them with at(),
  // which throws for a missing id.
  for (const int id : kGoods) account.held[id] = account.unpaid[id] = 0;
  account.held[PropId::GoldId] = Stored<PlayerInfo>(KeyConfig::PlayerInfo_Key).gold;
  // The key's presence decides, not its content: a stored list without refreshes means that they
  // are used up, not that the starter ones are still there.
  if (Prefs::Get(KeyConfig::PropList_Key)) {
    for (const auto& [id, count] : Stored<std::vector<PropItem>>(KeyConfig::PropList_Key))
      account.held[id] += count;
  } else {  // The starter props are not stored until they change.
    account.held[PropId::RefreshPropId] = PropManager::kStarterRefreshes;
  }
  for (const auto& award : nlohmann::json::parse(Prefs::GetString(KeyConfig::UnpaidAward_Key, "{}"))) {
    Add(account.unpaid, award.get<std::string>());
  }
  return account;
}

// Gives each claim a name that stays the same from frame to frame. The end time or day in a name
// keeps a chest, stage or spin of one period apart from the same one in the next.
Ledger::Marks Ledger::ReadMarks(const std::set<std::string>& days) {
  const ConfigManager& config = ConfigManager::Instance();
  Marks marks;
  // The levels below the stored one count as claimed: a stored level of 4 marks 3, 2 and 1.
  for (int level = Stored<LevelInfo>(KeyConfig::LevelAward_Key).level - 1; level > 0; --level) {
    marks.claimed[fmt::format("level {}", level)] = config.GetLevelConfByLevel(level)->levelAward;
  }
  const auto tasks = Stored<TaskInfo>(KeyConfig::TaskList_Key);
  for (const BoxItem& box : tasks.boxList) {
    if (box.state == TaskStateEnum::Complete)
      marks.claimed[fmt::format("chest {} {}", tasks.endTime, box.target)] = box.award;
  }
  const auto tree = Stored<TreeInfo>(KeyConfig::TreeInfo_Key);
  for (const TreeAwardItem& stage : tree.awardList) {
    if (stage.state == TaskStateEnum::Complete)
      marks.claimed[fmt::format("stage {} {}", tree.endTime, stage.target)] = stage.award;
  }
  const auto endAwards = Stored<std::vector<TreeEndAward>>(KeyConfig::TreeEndAward_Key);
  marks.endAwardCount = endAwards.size();
  if (!endAwards.empty()) marks.nextEndAward = endAwards.front().award;
  marks.owedLevel = Prefs::GetInt(KeyConfig::GameRankOwedLevel_Key);

  const std::string today = TimeUtils::GetNowDayKey();
  const auto todays = [&today](std::string_view key) { return fmt::format("{}_{}", key, today); };
  const auto wheel = Stored<LuckyInfo>(todays(KeyConfig::Lucky_Key));
  if (wheel.award) marks.claimed["wheel " + today] = config.GetAwardConfByType(kWheelExtraAward)->award;
  // Each spin has its own mark, so a count that goes from 1 to 2 adds just "spin <day> 2" to the
  // draws.
  for (int spin = 1; spin <= wheel.luckyCnt; ++spin)
    marks.draws.insert(fmt::format("spin {} {}", today, spin));
  if (Stored<DailyGiftInfo>(todays(KeyConfig::DailyGift_Key)).selectGiftId > 0)
    marks.draws.insert("gift " + today);
  // A spin belongs to the day on which its window opened, which may be any day that the game has seen.
  for (const std::string& day : days) {
    const auto surprise = Stored<SurpriseLuckyInfo>(fmt::format("{}_{}", KeyConfig::SurpriseLucky_Key, day));
    if (!surprise.canLucky && surprise.endTime == 0) marks.draws.insert("surprise " + day);
  }
  return marks;
}

// Compares with _marks, so Audit has to call it before it replaces them.
std::vector<std::string> Ledger::NewAwards(const Marks& marks) const {
  std::vector<std::string> awards;
  for (const auto& [name, award] : marks.claimed) {
    if (!_marks.claimed.contains(name)) awards.push_back(award);
  }
  // End awards carry no mark of their own. A shorter list means that its front was claimed, and
  // that award can only come from the earlier marks, as the store no longer has it.
  if (marks.endAwardCount < _marks.endAwardCount) awards.push_back(_marks.nextEndAward);
  if (marks.owedLevel == 0 && _marks.owedLevel > 0) {
    awards.push_back(GameConfigManager::Instance().GetGameRankLevelScale(_marks.owedLevel).rankAward);
  }
  return awards;
}

void Ledger::Audit(Session& session) {
  const Driver& game = session.Game();
  const bool isShopping =
      std::ranges::any_of(kShops, [&game](const char* shop) { return game.IsShown(shop); });
  // The frame after a shop has closed still counts as shopping. The exchange stands on the left so
  // that it runs in every call, whatever isShopping is.
  const bool shopping = std::exchange(_wasShopping, isShopping) || isShopping;
  std::string texts = TimeUtils::GetNowDayKey();
  // Must come before _texts is replaced. In the first audit _texts is empty, so this is false.
  const bool sameDay = _texts.starts_with(texts + ' ');
  for (const std::string_view key : kAuditedKeys) texts.append(" ").append(Prefs::GetString(key));
  texts += std::to_string(Prefs::GetInt(KeyConfig::GameRankOwedLevel_Key));
  // Without an account, as after Reopen, stock has to be taken even if no text has changed.
  if (_account && texts == _texts) return;
  _texts = std::move(texts);

  _days.insert(TimeUtils::GetNowDayKey());
  Marks marks = ReadMarks(_days);
  const Account now = ReadAccount();
  const std::optional<Account> before = std::exchange(_account, now);
  // Another day may be one that has been played before, with marks that are not new.
  const std::vector<std::string> awards = before && sameDay ? NewAwards(marks) : std::vector<std::string>();
  const bool drew = !std::ranges::includes(_marks.draws, marks.draws);
  // A mark is remembered when it has gone from the store, so that setting it again earns nothing.
  marks.claimed.merge(_marks.claimed);
  // merge adds only what the new marks lack. The end award count and the owed level are not
  // merged, since NewAwards looks for their fall from one audit to the next.
  marks.draws.merge(_marks.draws);
  _marks = std::move(marks);
  if (!before || !sameDay || shopping) return;

  Goods due;
  for (const std::string& award : awards) Add(due, award);
  for (const int id : kGoods) {
    const std::int64_t gain = now.Worth().at(id) - before->Worth().at(id);
    const std::int64_t noted = now.unpaid.at(id) - before->unpaid.at(id);
    // A draw earns what it notes as unpaid, unless it is a gift that is paid in the frame of its opening.
    const std::int64_t drawn = noted > 0 ? noted : RichestGift()[id];
    // An ad may double a note as it is paid.
    const std::int64_t extra = (drew ? drawn : 0) + std::max<std::int64_t>(-noted, 0);
    // Gold is spent only in shops, and a prop anywhere, one at a time.
    const std::int64_t spent = id == PropId::GoldId ? 0 : 1;
    // With 50 gold claimed and noted as unpaid, gain and due are both 50, and nothing else passes.
    // When that note is paid, nothing is due and noted is -50, so a gain of 0 is right, and so is
    // 50 if an ad doubled it. A prop may also fall one short of what is due.
    if (gain > due[id] + extra || gain < due[id] - spent) {
      throw std::runtime_error(fmt::format(
          "the store gained {} of item {} in a frame that marked {} as claimed", gain, id, due[id]));
    }
  }
  if (drew || !awards.empty()) session.Notes().Count("check: award against its mark");
}

}  // namespace tavinore::endurance
