/*
 * Runs one game on the board, from showing to hiding, and wires events to the parts that do the
 * work. Showing clears the scene and then either resumes the stored game or starts a new one; a
 * replay takes the same path from ClearScene to StartGame. SettleMoves brings a move in progress
 * to its end, and ClearScene wipes the data and views, so settling has to come first. The stored
 * state, together with the surprise, decides what State reports.
 */
#include "play/board/BoardScreen.h"

#include "app/flow/SceneManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "engine/board/GameAlgorithm.h"
#include "engine/guide/GuideManager.h"
#include "framework/TimerManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "play/board/BoardParts.h"
#include "play/popups/UIGamePause.h"

namespace tavinore {
namespace {

constexpr Seconds kFrostPeriod = 2s;
constexpr int kNoRefreshText = 100150;

}  // namespace

BoardScreen::BoardScreen(std::string_view resName, GameLogic& logic, Traits traits)
    : UIBase(UILayer::Game, resName), _logic(logic), _traits(std::move(traits)) {}

// Defined here because BoardParts is complete here, as deleting it through the unique_ptr
// requires.
BoardScreen::~BoardScreen() = default;

BoardScreen* BoardScreen::Shown() {
  for (UIBase* screen : UIManager::Instance().GetScriptListByLayer(UILayer::Game)) {
    if (auto* board = dynamic_cast<BoardScreen*>(screen)) return board;
  }
  return nullptr;
}

void BoardScreen::InitFindChildren() {
  // _parts is set only once the parts have been built, so a part's constructor cannot reach
  // another part through it.
  _parts = std::make_unique<BoardParts>(*this);
}

void BoardScreen::OnInit() {
  GuiExtension::AddClickEvent(Root()->Find("@btn_set"), [this] {
    if (MayLeave()) UIManager::Instance().ShowUI<UIGamePause>();
  });
}

// Walks a copy of the layer's list, so that hiding a screen cannot upset the loop. The other
// screen is hidden before this one clears and loads, or its own clearing would wipe the game just
// loaded into the shared GameAlgorithm.
void BoardScreen::OnShow() {
  // There is one board, so the other mode's game has to be put away first.
  for (UIBase* screen : std::vector(UIManager::Instance().GetScriptListByLayer(UILayer::Game))) {
    if (screen != this && dynamic_cast<BoardScreen*>(screen)) UIManager::Instance().HideUI(screen->Name());
  }
  AddEventListener();
  TimerManager::Instance().Add(
      _traits.frostTimer, kFrostPeriod, [this] { _parts->freeze.RefreshFreezeBlockEffect(); },
      TimerManager::kRepeat);
  ClearScene();
  LoadCache();
}

void BoardScreen::OnHide() {
  TimerManager::Instance().Remove(_traits.frostTimer);
  // Settling needs the game data that ClearScene is about to wipe.
  SettleMoves();
  ClearScene();
}

void BoardScreen::RefreshText() {
  Root()->Find<Text>("@txt_superText")->SetText(Localized(CommonText::kFreeze));
  Root()->Find<Text>("@txt_refreshTip")->SetText(Localized(kNoRefreshText));
}

void BoardScreen::AddEventListener() {
  BoardParts& parts = *_parts;
  ListenWhileShown(Events::Block_Down, [&parts](const BlockList& group) { parts.move.OnBlockDown(group); });
  ListenWhileShown(Events::Preview_Block_Down, [&parts](const BlockPreviewList& preview) {
    parts.preview.DealPreview(preview.blockList);
  });
  ListenWhileShown(Events::Tip_Block_Down,
                   [&parts](const std::vector<Block>& cells) { parts.preview.ShowTip(cells); });
  ListenWhileShown(Events::Game_Replay, [this] { OnReplay(); });
  ListenWhileShown(Events::Game_Finish, [this] { OnGameFinish(); });
  ListenWhileShown(Events::Game_Revive, [this] { OnRevive(); });
  ListenWhileShown(Events::Game_End, [&parts] { parts.gameOver.GameEnd(); });
  ListenWhileShown(Events::Update_Prop_Cnt, [&parts] { parts.refresh.UpdateRefreshBtn(false); });
  ListenWhileShown(Events::Use_Prop_Success, [this](int propid) { OnUsePropSuccess(propid); });
  ListenWhileShown(Events::Update_GameRank_Process, [this](RankUpdateType type) { OnUpdateGameRank(type); });
}

// A game still running is settled and ended before the new one starts; one that has already ended
// goes straight to the replay.
void BoardScreen::OnReplay() {
  SettleMoves();
  if (_logic.Data().start) _logic.GameEnd(false);
  ReplayGame();
}

void BoardScreen::OnGameFinish() {
  // In any other state the event is ignored, so it cannot restart a game in play.
  if (_gameState == GameState::Wait_Start) ReplayGame();
}

void BoardScreen::OnRevive() {
  if (_logic.Data().start) RunInGame(_parts->gameOver.Revive());
}

void BoardScreen::OnUsePropSuccess(int propid) {
  if (propid == PropId::RefreshPropId) _parts->refresh.OnUseRefresh();
}

void BoardScreen::OnUpdateGameRank(RankUpdateType type) {
  RankBar& bar = _parts->rankBar;
  bar.ShowSelfRank();
  if (type == RankUpdateType::Game) bar.SlideMarkers();
  if (type == RankUpdateType::GameStart) {
    // A new game may start with markers left on the bar, so they are removed before its own are
    // added.
    bar.ClearMarkers();
    AddMarkers();
  }
  UpdateGameRank(type);
}

// The start flag of the stored record decides between resuming and dealing anew.
void BoardScreen::LoadCache() {
  GameData stored = _logic.StoredGame();
  if (stored.start) {
    LoadGameCache(std::move(stored));
  } else {
    StartGame();
  }
}

void BoardScreen::StartGame() {
  _gameState = GameState::InGame;
  BeforeNewGame();
  _logic.GameStart();
  // The deal comes from the logic, so it has to follow GameStart.
  _parts->slots.CreateNewBlock(false);
  InitLayer();
}

// Loads the record first, then draws the board, props and groups from it. A move that was cut
// short is finished last, when the views it works on are there.
void BoardScreen::LoadGameCache(GameData data) {
  _gameState = GameState::InGame;
  _logic.LoadCacheGameData(std::move(data));
  _logic.GameContinue();
  _parts->board.Repaint();
  _parts->props.ShowGameItems();
  _parts->slots.ShowWaitingGroups();
  InitLayer();
  RunInGame(_parts->move.FinishInterrupted());
}

void BoardScreen::InitLayer() {
  _parts->score.ShowRecord();
  _parts->energy.ShowRecord();
  _parts->refresh.UpdateRefreshBtn(false);
  _parts->surprise.UpdateSurpriseLucky();
}

void BoardScreen::ReplayGame() {
  ClearScene();
  StartGame();
}

// The move and the logic settle while the game's tasks still exist; only then are those cancelled,
// and the drag, labels, surprise and game-over state put back.
void BoardScreen::SettleMoves() {
  _parts->move.Settle();
  _logic.Settle();
  _gameTasks.Cancel();
  _parts->slots.CancelDrag();
  _parts->score.RemoveLabels();
  _parts->surprise.Reset();
  _parts->gameOver.Reset();
  _parts->board.ReleaseAll();
}

void BoardScreen::ClearScene() {
  // Tasks are cancelled first, so that none resumes on data or views cleared below.
  _gameTasks.Cancel();
  OnClearScene();
  GameAlgorithm::Instance().Clear();
  _logic.ClearGameData();
  _parts->preview.PreviewRestore();
  _parts->slots.ClearBlock();
  _parts->props.ClearGameItems();
  _parts->rankBar.ClearMarkers();
  _parts->effects.Clear();
  _parts->score.RemoveLabels();
  _parts->refresh.HideTip();
  _parts->board.Reset();
  // Comes last, when the groups, props and effects above have been given up.
  PoolManager::Instance().Trim();
}

// An opening surprise shows as Wait_Animation only over InGame. _gameState itself is unchanged, so
// play resumes without a further call once the surprise has opened.
GameState BoardScreen::State() const {
  return _gameState == GameState::InGame && _parts->surprise.IsOpening() ? GameState::Wait_Animation
                                                                         : _gameState;
}

void BoardScreen::SetPhase(GameState state) {
  _gameState = state;
  // A group in hand is let go when the new state does not allow play.
  if (!CheckGame()) _parts->slots.CancelDrag();
}

Ref<Node> BoardScreen::GetBlockGroupTrans(bool active, int index) const {
  return _parts->slots.Holder(active, index);
}

void BoardScreen::OnGroupLifted() {
  // An empty list of cells takes the tip away.
  _parts->preview.ShowTip({});
  // The last move may still be collecting energy. Its turn must be over before the next one is aimed.
  _parts->freeze.DoFreezeStep();
}

void BoardScreen::ShowRankRootInGame(bool inGame, const Ref<Node>& parent) {
  if (inGame) {
    _parts->rankBar.TakeBack();
  } else {
    _parts->rankBar.LendTo(parent);
  }
}

bool BoardScreen::MayLeave() const {
  // Leaving would strand a guide, or skip the result screen and the awards that it hands out.
  return !GuideManager::Instance().InAllGuide() && _gameState != GameState::Wait_Start;
}

void BoardScreen::Back() {
  if (MayLeave()) SceneManager::Instance().GoHome();
}

}  // namespace tavinore
