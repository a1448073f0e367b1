/*
 * Plays the real game logic without a screen. The constructor starts the managers and steps frames
 * until the tables are loaded; Play then picks the logic and best score of a mode and hands them
 * to a Match. A Match repeats one cycle, in which the player chooses, the group is placed, clears
 * and freezes are handled and cards are taken, until no group fits. The managers are shared
 * instances that outlive a Match, so what they keep carries over to the next game.
 */
#include "simulate/Simulation.h"

#include <algorithm>

#include "app/flow/GameDecryptionServices.h"
#include "app/flow/InitManager.h"
#include "app/flow/SceneManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "engine/BlockGameManager.h"
#include "engine/board/GameAlgorithm.h"
#include "engine/ladder/GameRankManager.h"
#include "framework/Frameworks.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/scene/Scene.h"
#include "tree/event/TreeManager.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGameManager.h"

namespace tavinore {
namespace {

constexpr double kStartTime = 1'749'902'400;  // Saturday 14 June 2025.
constexpr double kDay = 24 * 3600;
constexpr float kFrame = 1.F / 60;

void StartManagers() {
  Frameworks::Start();
  Frameworks::SetLogLevel(LogLevel::Publish);
  Assets::OpenPackage("Tavinore", std::make_unique<GameDecryptionServices>());
}

Task<> LoadTables() {
  co_await InitManager::Instance().InitAll();
  co_await SceneManager::Instance().LoadNormalGameInfo();
  co_await SceneManager::Instance().LoadTreeGameInfo();
}

// Calls a game's logic in the order in which the game screen does, without the waits, and keeps the record.
class Match {
 public:
  Match(GameLogic& logic, SimulatedPlayer& player) : _logic(logic), _player(player) {}

  GameRecord Play(const CardPolicy& cardPolicy, std::optional<int> best) {
    // Both objects still hold the previous game, so they are cleared before the start and the
    // first deal.
    GameAlgorithm::Instance().Clear();
    _logic.ClearGameData();
    _logic.GameStart();
    _logic.CreateBlockGroupList(false);
    GameData& game = _logic.Data();
    while (const std::optional<Move> move = _player.Choose(Situation::Of(_logic))) {
      Make(*move);
      // Set after the move, so a deal made within that move does not know of the record yet; the
      // next one can.
      if (best && game.nowScore > *best) game.showNewScore = true;
      while (TreeCardManager::Instance().CanOpenCard()) ChooseCard(cardPolicy);
    }
    // Score and place are read before GameEnd, which may change the data they come from.
    _record.score = game.nowScore;
    _record.place = GameRankManager::Instance().GetRankByScore(game.nowScore);
    _logic.GameEnd(true);
    return _record;
  }

 private:
  void Make(Move move) {
    // A copy, because the group is still needed after Place has dealt with its slot.
    const BlockGroupCacheItem group = *_logic.Data().GroupInSlot(move.slot);
    const std::vector<Block> cells = _logic.Config().GetBlockShapeById(group.id).CellsAt(move.origin);
    // If the placement is refused, value() throws, so a wrong move cannot slip into the record.
    const Drop drop = _logic.Place({group.id, cells, group.index, group.color}).value();
    ++_record.drops;
    ++_record.dropsByShape[group.id];
    // The drop that fills the bar counts as unfrozen, since the freeze starts only afterwards, in
    // CheckFreeze.
    ++(drop.inFreeze ? _record.frozenDrops : _dropsSinceFreeze);
    _record.propEnergy += BoardProps::SumOf(drop.energyProps);
    Collect(drop.clear);
    if (!drop.inFreeze) {
      CheckFreeze();
    } else if (_logic.NextFreeze()) {
      // The freeze ends first, and then the lines that filled up during it are cleared and
      // counted.
      _logic.EndFreeze();
      Collect(_logic.ClearFullLines(true));
    }
    if (!drop.copyProps.empty()) _logic.FillAroundReturned(group.index);
    // Dealing comes last, so the new groups meet the board as the clears and the end of a freeze
    // left it.
    if (_logic.GetRemainBlockCnt() == 0) _logic.CreateBlockGroupList(false);
  }

  void Collect(const std::optional<LineClear>& clear) {
    // Runs after drops without a clear too, and before CheckFreeze looks at the bar.
    _logic.Settle();
    if (!clear) return;
    _record.lines += clear->Count();
    // A clear worth 130 points that shows 100 adds 30 here.
    _record.bonusScore += clear->score - clear->shownScore;
    _record.water += clear->water;
  }

  void CheckFreeze() {
    // ChooseCard calls this as well, perhaps during a freeze, which must not be started again or
    // counted twice.
    if (_logic.Data().inFreeze || !_logic.IsBarFull()) return;
    _logic.StartFreeze();
    if (++_record.freezes == 1) _record.firstFreezeDrop = _record.drops;
    // The exchange reads the drops since the last freeze and restarts the count. Fewer than
    // kSlotCount of them extend the chain, otherwise it begins again at 1. The first freeze gives
    // 1 either way, as the chain is still 0.
    _freezeChain = std::exchange(_dropsSinceFreeze, 0) < kSlotCount ? _freezeChain + 1 : 1;
    _record.longestFreezeChain = std::max(_record.longestFreezeChain, _freezeChain);
  }

  void ChooseCard(const CardPolicy& cardPolicy) {
    TreeCardManager& cards = TreeCardManager::Instance();
    const std::vector<int> hand = cards.CreateNewCard();
    const int cardId = cardPolicy(hand, ++_record.cardChoices);
    if (cardId == 0) return cards.SkipChoice();
    cards.SelectedCardId(cardId);
    const CardType type = TreeGameConfigManager::Instance().GetCardRuleByCardId(cardId)->cardType;
    if (type == CardType::ReviveProp) {
      _logic.UsePropSuccess(PropId::BooomPropId);
      _logic.ClearCells(GameLogic::ReviveCells());
    } else if (type == CardType::GetEnergy) {
      // The card can fill the bar without a drop, so the check that follows a drop is repeated
      // here.
      _logic.Settle();
      CheckFreeze();
    }
  }

  GameLogic& _logic;
  SimulatedPlayer& _player;
  GameRecord _record;
  int _dropsSinceFreeze = 0;
  int _freezeChain = 0;
};

}  // namespace

Simulation::Simulation(Skill skill, unsigned seed)
    : _run({.device = {_data.Path(), "en_US", /*online=*/true, /*scripted=*/true},
            .screenSize = Scene::kDesignSize,
            .audio = Audio::Output::Silent,
            .seed = seed,
            .wallTime = kStartTime,
            .start = StartManagers}),
      _player(skill, seed) {
  // The default policy captures this, so a Simulation has to stay where it was built.
  cardPolicy = [this](const std::vector<int>& hand, int) {
    return hand.empty() ? 0 : hand[_player.ChooseCard(static_cast<int>(hand.size()))];
  };
  const Task<> loading = LoadTables();
  while (!loading.IsDone()) {
    _run.Step(kFrame);
    // Checked after every step, so that a failed load ends in an exception and not in more
    // waiting.
    _run.ThrowIfFailed();
  }
}

GameRecord Simulation::Play(GameMode mode) {
  const bool isTree = mode == GameMode::Tree;
  GameLogic& logic =
      isTree ? static_cast<GameLogic&>(TreeGameManager::Instance()) : BlockGameManager::Instance();
  const int best =
      isTree ? TreeManager::Instance().GetMaxScore() : PlayerInfoManager::Instance().GetMaxScore();
  // A best score of 0 means there is no record to beat, so a first game never counts as breaking
  // one.
  return Match(logic, _player)
      .Play(cardPolicy, noticeRecords && best > 0 ? std::optional(best) : std::nullopt);
}

void Simulation::NextDay() {
  Clock::AdvanceWall(kDay);
}

}  // namespace tavinore
