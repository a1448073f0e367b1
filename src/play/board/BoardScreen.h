#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/GameEvents.h"
#include "app/GameTypes.h"
#include "engine/logic/GameLogic.h"
#include "engine/view/DraggableGroup.h"
#include "framework/ui/UIBase.h"
#include "play/board/GameState.h"

namespace tavinore {

struct BoardParts;

// A clear that the dragged group would make.
struct PreviewedClear {
  int lineCount = 0;
  int combo = 0;
  Vec2 position;
};

// The game screen of both modes. It starts, resumes and leaves games, and holds the state that says whether
// the player may move; the work is done by its BoardParts. It decides no rule itself (see GameLogic). A mode
// derives its own screen and fills in the hooks.
//
// A move goes on after waits while the player is free to act. Every such task runs in the game's scope, and
// is cancelled, after what it has earned is settled, when the game ends or the screen is left.
class BoardScreen : public UIBase, public GroupHost {
 public:
  // How the modes differ in small ways. The rises are world units above the cell that completed the lines.
  struct Traits {
    GameMode mode = GameMode::Normal;
    std::string frostTimer;
    float previewAlpha = 1;
    float previewRise = 0;  // Also of the score at the end of a freeze.
    float clearRise = 0;
    bool announcesCopyProps = false;

    float RiseOf(const LineClear& clear) const { return clear.endsFreeze ? previewRise : clearRise; }
  };

  ~BoardScreen() override;

  // The game screen that is shown, if one is.
  static BoardScreen* Shown();

  GameMode Mode() const { return _traits.mode; }
  const Traits& Style() const { return _traits; }
  GameLogic& Logic() const { return _logic; }
  BoardParts& Parts() const { return *_parts; }

  GameState State() const;
  // The state of the game itself, whatever holds play up.
  GameState Phase() const { return _gameState; }
  void SetPhase(GameState state);
  bool CheckGame() const override { return State() == GameState::InGame; }
  bool InFreeze() const override { return _logic.Data().inFreeze; }
  Ref<Node> GetBlockGroupTrans(bool active, int index) const override;
  void OnGroupLifted() override;

  void RunInGame(Task<> task) { _gameTasks.Start(std::move(task)); }
  // Pays what the moves in progress have earned, and cancels the rest of them.
  void SettleMoves();
  // Lends the bar above the board to the revive popup, and takes it back.
  void ShowRankRootInGame(bool inGame, const Ref<Node>& parent);
  void Back() override;

  // The mode's hooks.
  virtual std::unique_ptr<DraggableGroup> MakeGroup(const BlockGroupCacheItem& item) = 0;
  virtual int BestScore() const = 0;
  virtual bool MayCelebrateBest() const = 0;
  virtual void ShowResult() = 0;
  virtual bool MayPlantWheel() const { return true; }
  virtual void OnPreviewClear(const std::optional<PreviewedClear>& /*clear*/) {}
  virtual void OnClearShown(const LineClear& /*clear*/, Vec2 /*position*/) {}
  virtual void OnFreezeStart(bool /*extended*/) {}
  // Play can go on after a revive, a resume or the surprise wheel.
  virtual void OnPlayResumed() {}
  // Each of these answers whether the mode has taken over: after a move's freeze step, before the end test,
  // and when no group fits.
  virtual bool TakesOverAfterMove() { return false; }
  virtual bool PostponesEndTest() const { return false; }
  virtual bool TakesOverWhenStuck() { return false; }

 protected:
  BoardScreen(std::string_view resName, GameLogic& logic, Traits traits);

  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void RefreshText() override;

  // Puts what lies ahead of the score on the bar above the board, the nearest first.
  virtual void AddMarkers() = 0;
  // The ladder or the milestone track has changed, and the bar has followed.
  virtual void UpdateGameRank(RankUpdateType type) = 0;
  virtual void BeforeNewGame() {}
  virtual void OnClearScene() {}
  virtual void InitLayer();

 private:
  bool MayLeave() const;
  void AddEventListener();
  void OnReplay();
  void OnGameFinish();
  void OnRevive();
  void OnUsePropSuccess(int propid);
  void OnUpdateGameRank(RankUpdateType type);

  void LoadCache();
  void StartGame();
  void LoadGameCache(GameData data);
  void ReplayGame();
  void ClearScene();

  GameLogic& _logic;
  Traits _traits;
  std::unique_ptr<BoardParts> _parts;
  GameState _gameState = GameState::None;
  TaskScope _gameTasks;
};

}  // namespace tavinore
