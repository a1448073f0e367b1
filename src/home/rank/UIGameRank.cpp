/*
 * Shows one leaderboard page at a time, picked by three tabs, with the player's own row apart from
 * the list. OpenPage records the span, starts LoadPage and repaints the tabs. LoadPage puts a
 * valid answer into _data, and the list reads its rows from there through callbacks. The own row
 * stays hidden until an answer holds a rank for the player. Leaving goes through LeaveFor, which
 * announces the next home page and then hides this one.
 */
#include "home/rank/UIGameRank.h"

#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "engine/ladder/GameRankConfig.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/UIBottomMenu.h"
#include "home/settings/UIGameSet.h"

namespace tavinore {
namespace {

constexpr int kAllTimeText = 100037;
constexpr int kWeeklyText = 100038;
constexpr int kDailyText = 100039;
constexpr int kEmptyText = 117001;

constexpr int kTopCount = 100;
constexpr float kCellHeight = 120;

}  // namespace

UIGameRank::UIGameRank()
    : UIBase(UILayer::Normal, "Assets/AssetPackage/Game/GameRank/UI/GameRankView.prefab") {}

bool UIGameRank::CanStayOpen() {
  return UIManager::Instance().IsViewShow<UIBottomMenu>();
}

void UIGameRank::InitFindChildren() {
  Bind(txt_gold, "Image (1)/@txt_gold");
  Bind(btn_addGold, "Image (1)/@btn_addGold");
  Bind(txt_rank, "top/@txt_rank");
  Bind(es_rank, "top/@es_rank");
  Bind(go_item, "top/@es_rank/@go_item");
  Bind(go_empty, "top/@go_empty");
  Bind(txt_empty, "top/@go_empty/@txt_empty");
  Bind(btn_set, "@btn_set");
  Bind(go_self, "@go_self");
  Bind(rawimg_selfHead, "@go_self/@rawimg_selfHead");
  Bind(txt_selfName, "@go_self/@txt_selfName");
  Bind(txt_selfScore, "@go_self/@txt_selfScore");
  Bind(txt_selfRank, "@go_self/@txt_selfRank");

  // The name completes two paths: "week" finds the button at "top/@btn_week" and the label at
  // "top/@txt_week".
  const auto addTab = [this](LeaderboardTimeSpan span, int textId, const std::string& name) {
    _tabs.emplace_back(span, textId, Root()->Find<Image>("top/@btn_" + name),
                       Root()->Find<Text>("top/@txt_" + name));
  };
  addTab(LeaderboardTimeSpan::AllTime, kAllTimeText, "history");
  addTab(LeaderboardTimeSpan::Weekly, kWeeklyText, "week");
  addTab(LeaderboardTimeSpan::Daily, kDailyText, "day");
}

void UIGameRank::OnInit() {
  for (const Tab& tab : _tabs) {
    GuiExtension::AddClickEvent(tab.button, [this, span = tab.span] {
      // A tap during a load is dropped, so the tabs cannot start a second load that would race the
      // first for _data. OnShow calls OpenPage without this check.
      if (!_isLoading) OpenPage(span);
    });
  }
  GuiExtension::AddClickEvent(btn_set, [] { UIManager::Instance().ShowUI<UIGameSet>(); });
  GuiExtension::AddClickEvent(btn_addGold, [this] { LeaveFor(HomeType::Store); });
  Listen(Events::Update_PlayerInfo, [this] { OnUpdatePlayerInfo(); });
  // The callbacks look at _data each time they are called, so after _data is replaced a Reload is
  // enough to show the new rows.
  _scroll.Attach(
      es_rank, go_item,
      {.count = [this] { return static_cast<int>(_data.mScores.size()); },
       .size = [](int) { return kCellHeight; },
       .fill = [this](UIGameRankItem& item, int index) { item.InitData(_data.mScores.at(index)); }});
  es_rank->Reload();
}

void UIGameRank::OnShow() {
  if (!CanStayOpen()) {
    OnHideSelf();
    return;
  }
  OpenPage(LeaderboardTimeSpan::AllTime);
  OnUpdatePlayerInfo();
}

void UIGameRank::RefreshText() {
  txt_rank->SetText(Localized(CommonText::kRank));
  txt_empty->SetText(Localized(kEmptyText));
  for (const Tab& tab : _tabs) tab.label->SetText(Localized(tab.textId));
  ShowSelfName();
}

void UIGameRank::OpenPage(LeaderboardTimeSpan span) {
  // Set before the two calls below, because LoadPage asks for the scores of _page and UpdateTabs
  // compares each tab with it.
  _page = span;
  RunWhileShown(LoadPage());
  UpdateTabs();
}

Task<> UIGameRank::LoadPage() {
  _isLoading = true;
  // The last page's rank and score would be wrong for the new span, so the row is hidden until
  // ShowSelf has filled it again.
  go_self->SetActive(false);
  std::optional<RankInfo> info = co_await GameServiceManager::Instance().LoadRankScore(_page, kTopCount);
  _isLoading = false;
  // A failed or invalid answer ends here, with _data and the list untouched and the own row still
  // hidden.
  if (!info || !info->Valid) co_return;

  _data = std::move(*info);
  es_rank->Reload();
  go_empty->SetActive(_data.mScores.empty());
  // The answer may lack an entry for the player, or hold one marked kUnranked; in both cases there
  // is no place to show.
  if (_data.mPlayerScore && _data.mPlayerScore->rank != LeaderboardScore::kUnranked) {
    co_await ShowSelf(*_data.mPlayerScore);
  }
}

// The entry is taken by value, so the coroutine holds its own copy and does not depend on _data.
// _isLoading is already false here, so another tab may be opened while the profile is awaited.
Task<> UIGameRank::ShowSelf(LeaderboardScore own) {
  txt_selfScore->SetNumber(own.value);
  txt_selfRank->SetNumber(own.rank);
  ShowSelfName();
  // Shown before the profile is awaited, so that score and rank do not wait for the avatar.
  // Without a profile or an image the head keeps its present sprite.
  go_self->SetActive(true);
  const std::optional<UserProfile> profile = co_await GameServiceManager::Instance().LoadUserSelf();
  if (profile && !profile->image.empty()) rawimg_selfHead->SetSprite(profile->image);
}

// A player who has not named themselves is shown by the default name of the present language.
void UIGameRank::ShowSelfName() {
  txt_selfName->SetText(GameRankConfig::ShortName(PlayerInfoManager::Instance().GetShownName()));
}

void UIGameRank::UpdateTabs() {
  for (const Tab& tab : _tabs) {
    const bool selected = tab.span == _page;
    tab.button->SetSprite(selected ? GameRankConfig::GameRankBtnSelected
                                   : GameRankConfig::GameRankBtnNoSelected);
    // The open page's own tab takes no taps, which spares a reload of what is already chosen.
    tab.button->SetInteractable(!selected);
    tab.label->SetColor(Color::Parse(selected ? "#FFD39C" : "#FFFFFF"));
    tab.label->SetOutlineEnabled(!selected);
  }
}

void UIGameRank::OnUpdatePlayerInfo() {
  txt_gold->SetNumber(PlayerInfoManager::Instance().GetShownGold());
}

void UIGameRank::LeaveFor(HomeType page) {
  EventManager::Instance().DispatchEvent(Events::Convert_Home_Page, page);
  OnHideSelf();
}

}  // namespace tavinore
