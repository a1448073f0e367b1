/*
 * Connects the shared board screen with the water, the magic cards and the score milestones of the
 * tree mode. Game events arrive through the overridden hooks: a clear sends a water label flying
 * to the counter, a new batch of milestones adds markers, and a chosen card goes to CardEffects.
 * While a card is pending or at work, the end test is put off. When the period ends, a task
 * started in OnShow stops the game.
 */
#include "tree/screen/UITreeGame.h"

#include "app/flow/GameManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/dialogs/UINoWeb.h"
#include "home/lucky/UISurpriseLucky.h"
#include "play/board/BoardParts.h"
#include "play/popups/UIGameDie.h"
#include "play/popups/UIGamePause.h"
#include "services/props/UIBuyProp.h"
#include "tree/event/TreeManager.h"
#include "tree/game/TreeGameManager.h"
#include "tree/result/UITreeGameResult.h"
#include "tree/screen/CardEffects.h"
#include "tree/screen/TreeBlockGroup.h"
#include "tree/screen/TreeGameConf.h"
#include "tree/screen/UIPropItem.h"
#include "tree/ui/UITreeExpired.h"
#include "tree/ui/UITreeRank.h"

namespace tavinore {
namespace {

constexpr int kLeastBestToCelebrate = 1000;

}  // namespace

UITreeGame::UITreeGame()
    : BoardScreen("Assets/AssetPackage/Game/TreeGame/UI/TreeGameView.prefab", TreeGameManager::Instance(),
                  {.mode = GameMode::Tree,
                   .frostTimer = "treeGame_refreshFreezeBlock",
                   .previewAlpha = 0.7F,
                   .previewRise = 0.25F,
                   .clearRise = 0.3F}) {}

UITreeGame::~UITreeGame() = default;

void UITreeGame::OnInit() {
  BoardScreen::OnInit();
  // CardEffects looks up its nodes while it is constructed, so it is made here, after the base has
  // set up the view, and not in the constructor.
  _cards = std::make_unique<CardEffects>(*this);
  Bind(txt_water, "@txt_water");
  // A tap on the board only clicks.
  GuiExtension::AddClickEvent(Root()->Find("@go_map"), {});
}

void UITreeGame::OnShow() {
  // The listener is in place before the base shows the board, so a card chosen during that step is
  // not missed.
  ListenWhileShown(Events::Choose_Card, [this](int cardId) { _cards->OnChooseCard(cardId); });
  BoardScreen::OnShow();
  RunWhileShown(StopAtPeriodEnd());
}

// The end of a period or the loss of the network leads away from under whatever is open over the game.
void UITreeGame::OnHide() {
  UIManager& ui = UIManager::Instance();
  ui.HideUI<UIGameDie>();
  ui.HideUI<UIGamePause>();
  ui.HideUI<UITreeRank>();
  ui.HideUI<UIBuyProp>();
  ui.HideUI<UITreeGameResult>();
  ui.HideUI<UINoWeb>();
  // A wheel that is turning stays, to pay out, and then closes by itself.
  if (ui.IsViewShow<UISurpriseLucky>()) ui.GetUIScript<UISurpriseLucky>()->Back();
  BoardScreen::OnHide();
}

// The period can end in the middle of a move, so the screen waits for a frame of its own to stop the game.
Task<> UITreeGame::StopAtPeriodEnd() {
  UIManager& ui = UIManager::Instance();
  // The opened expiry dialog is the signal. The task runs once for each showing of the screen and
  // ends after it has stopped the game.
  co_await WaitUntil([&ui] { return ui.IsViewOpen<UITreeExpired>(); });
  SetPhase(GameState::Wait_Start);
  SettleMoves();
  _cards->Reset();
  ui.HideUI<UIGameDie>();
}

void UITreeGame::InitLayer() {
  BoardScreen::InitLayer();
  UpdateTreeInfo();
}

void UITreeGame::OnClearScene() {
  _cards->Reset();
}

void UITreeGame::AddMarkers() {
  // Just the milestones ahead get markers, so a continued game does not show those it has passed.
  InitPropItemByList(TreeGamePropManager::Instance().GetPropList());
}

void UITreeGame::UpdateGameRank(RankUpdateType type) {
  // The earlier markers are still on the bar, so just the new batch is added. Adding the whole
  // list would double them.
  if (type == RankUpdateType::Create) InitPropItemByList(TreeGamePropManager::Instance().GetNewItemList());
  if (type != RankUpdateType::GameEnd) return;
  Parts().rankBar.ClearMarkers();
  // A water label that was still flying has been taken away.
  UpdateTreeInfo();
}

void UITreeGame::InitPropItemByList(const std::vector<TreeRankPropItem>& itemList) {
  for (const TreeRankPropItem& item : itemList) {
    // A milestone of a type without a marker gives null and is left out.
    if (auto marker = UIPropItemBase::CreateScript(*this, *_cards, item))
      Parts().rankBar.Add(std::move(marker));
  }
}

std::unique_ptr<DraggableGroup> UITreeGame::MakeGroup(const BlockGroupCacheItem& item) {
  return std::make_unique<TreeBlockGroup>(*this, item, Logic().Config().GetBlockShapeById(item.id));
}

int UITreeGame::BestScore() const {
  return TreeManager::Instance().GetMaxScore();
}

bool UITreeGame::MayCelebrateBest() const {
  // The bound is included: a new best of 999 is not celebrated, one of 1000 may be.
  return Logic().Data().nowScore >= kLeastBestToCelebrate;
}

void UITreeGame::ShowResult() {
  UIManager::Instance().ShowUI<UITreeGameResult>();
}

void UITreeGame::OnPreviewClear(const std::optional<PreviewedClear>& clear) {
  // The old label goes first in every case, so there is at most one preview, and an empty clear
  // just removes it.
  ClearPreviewWater();
  if (clear) PreviewWater(*clear);
}

void UITreeGame::PreviewWater(const PreviewedClear& clear) {
  // Cells and combo are worked out as in TreeGameManager::OnClear, with two lines giving 2 *
  // kBoardSize cells. The clear has not happened yet, so the current freeze stands in for
  // endsFreeze.
  const int water = GameManager::GetTreeClearWater(clear.lineCount * kBoardSize, clear.combo > 1, InFreeze());
  _previewWaterObj = CreateWater(water, clear.position - Vec2{0, Style().previewRise}, Style().previewAlpha);
}

void UITreeGame::ClearPreviewWater() {
  // The exchange empties the member in the same step, so one label cannot be returned to the pool
  // twice.
  PoolManager::Instance().PushObject(TreeGameConf::GetWaterPrefab, std::exchange(_previewWaterObj, {}));
}

Ref<Node> UITreeGame::CreateWater(int water, Vec2 position, float alpha) {
  return Parts().score.CreateLabel(TreeGameConf::GetWaterPrefab, water, position, alpha);
}

void UITreeGame::OnClearShown(const LineClear& clear, Vec2 position) {
  // The amount is the one that TreeGameManager::OnClear stored in the clear, so it is not worked
  // out again here.
  RunInGame(ShowWater(clear.water, position - Vec2{0, Style().RiseOf(clear)}));
}

Task<> UITreeGame::ShowWater(int water, Vec2 position) {
  const Ref<Node> label = CreateWater(water, position);
  co_await ScoreBoard::FlyLabel(TreeGameConf::GetWaterPrefab, label, txt_water);
  // The water was banked when the lines were cleared, but the counter changes when the label
  // lands.
  UpdateTreeInfo();
}

void UITreeGame::UpdateTreeInfo() {
  // The text does not follow the saved amount by itself. It is refreshed when the layer is set up,
  // when a label lands and when the game ends.
  txt_water->SetText(Localized(CommonText::kWater, TreeManager::Instance().GetInfo().saveWaterCnt));
}

void UITreeGame::OnFreezeStart(bool extended) {
  if (extended) _cards->ShowAddFreezeCntEffect();
}

void UITreeGame::OnPlayResumed() {
  // A choice may have become pending while play was stopped. Without one, CheckShowCard ends
  // without opening anything.
  _cards->ShowCard();
}

bool UITreeGame::PostponesEndTest() const {
  // A card can still revive the game or change the board. The test that is put off here is made up
  // for by the CheckDie at the end of CardEffects::Apply.
  return _cards->IsBusy();
}

}  // namespace tavinore
