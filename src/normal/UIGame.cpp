/*
 * Runs the normal game's screen by filling in the hooks of BoardScreen with the robot ladder, the
 * player's record and the guides. The hooks hold little state of their own: they ask the shared
 * managers and pass guide work to GuideSteps. That object is made in OnInit and must exist before
 * the screen is shown, because the event listeners and the groups use it.
 */
#include "normal/UIGame.h"

#include "app/profile/PlayerInfoManager.h"
#include "engine/BlockGameManager.h"
#include "engine/guide/GuideManager.h"
#include "engine/ladder/GameRankManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "normal/BlockGroup.h"
#include "normal/UIGameResult.h"
#include "normal/UIRankItem.h"
#include "normal/guide/GuideSteps.h"
#include "play/board/BoardParts.h"

namespace tavinore {

UIGame::UIGame()
    : BoardScreen("Assets/AssetPackage/Game/Game/UI/GameView.prefab", BlockGameManager::Instance(),
                  {.mode = GameMode::Normal,
                   .frostTimer = "refreshFreezeBlock",
                   .previewAlpha = 0.5F,
                   .announcesCopyProps = true}) {}

// Defined here because the header only declares GuideSteps, and unique_ptr needs the complete type
// to delete it.
UIGame::~UIGame() = default;

void UIGame::OnInit() {
  BoardScreen::OnInit();
  // GuideSteps finds @go_mask while it is being constructed, so the view must exist by now.
  _guide = std::make_unique<GuideSteps>(*this);
  GuiExtension::AddClickEvent(Root()->Find("@btn_back"), [this] { Back(); });
}

void UIGame::OnShow() {
  // The listeners are in place before BoardScreen::OnShow, so a guide event sent during that call
  // reaches them.
  ListenWhileShown(Events::Guide_Step,
                   [this](const gameconf::GuideConfDefine* step) { _guide->OnGuideStep(step); });
  ListenWhileShown(Events::Guide_Step_Freeze, [this](bool started) { _guide->ShowMask(started); });
  ListenWhileShown(Events::Guide_Success, [this] { _guide->OnGuideSuccess(); });
  BoardScreen::OnShow();
}

void UIGame::BeforeNewGame() {
  if (GuideManager::Instance().NeedGuide()) GuideManager::Instance().StartGuide();
}

void UIGame::OnClearScene() {
  _guide->EndLessons();
}

void UIGame::AddMarkers() {
  const std::vector<Player>& ladder = GameRankManager::Instance().GetInfo().playerList;
  for (auto player = ladder.rbegin(); player != ladder.rend(); ++player) {
    // Robots level with the score are left out too: at 1200 points a robot with 1200 gets no
    // marker, one with 1201 does.
    if (!player->self && player->score > Logic().Data().nowScore)
      Parts().rankBar.Add(std::make_unique<UIRankItem>(*this, *player));
  }
  Parts().rankBar.Add(std::make_unique<UIRankEnergyItem>(*this));
}

void UIGame::UpdateGameRank(RankUpdateType /*type*/) {
  const GameRankManager& ladder = GameRankManager::Instance();
  Parts().rankBar.SetPlace(ladder.GetRankByScore(ladder.GetSelfScore()));
}

std::unique_ptr<DraggableGroup> UIGame::MakeGroup(const BlockGroupCacheItem& item) {
  // GuideSteps makes its gliding ghost through this method as well, so the ghost is a BlockGroup
  // like the real ones.
  return std::make_unique<BlockGroup>(*this, item, Logic().Config().GetBlockShapeById(item.id), *_guide);
}

bool UIGame::HasPlayedBefore() {
  return PlayerInfoManager::Instance().GetGameCnt() > 0;
}

int UIGame::BestScore() const {
  return PlayerInfoManager::Instance().GetMaxScore();
}

void UIGame::ShowResult() {
  UIManager::Instance().ShowUI<UIGameResult>();
}

void UIGame::OnFreezeStart(bool /*extended*/) {
  if (GuideManager::Instance().NeedFreezeGuide()) RunInGame(_guide->StartFreezeLesson());
}

// True tells the caller that the main guide has taken the move over and gone on to its next step.
// Outside the main guide nothing changes.
bool UIGame::TakesOverAfterMove() {
  if (!GuideManager::Instance().InGuide()) return false;
  GuideManager::Instance().NextGuide();
  return true;
}

bool UIGame::TakesOverWhenStuck() {
  if (!GuideManager::Instance().NeedPropGuide()) return false;
  // The lesson starts after a delay and sets the phase to InGame itself.
  RunInGame(_guide->StartPropLesson());
  return true;
}

}  // namespace tavinore
