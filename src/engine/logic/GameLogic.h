#pragma once

#include <optional>
#include <vector>

#include "engine/logic/BlockGenerator.h"
#include "engine/logic/BoardProps.h"
#include "engine/logic/GameStore.h"

namespace tavinore {

// Lines that have left the board, and what they bring.
struct LineClear {
  BlockClearList lines;
  bool endsFreeze = false;
  int combo = 0;
  int shownScore = 0;  // The table's score times the combo.
  int score = 0;       // With the mode's bonuses. It is owed until PayScore.
  int water = 0;       // Banked for the tree.

  int Count() const { return static_cast<int>(lines.size()); }
};

// What one drop has done.
struct Drop {
  BlockList group;
  bool inFreeze = false;
  BlockClearList lines;  // Those it completed: cleared, or in a freeze frozen.
  std::optional<LineClear> clear;
  std::vector<BlockGameItem> copyProps;    // With any, the group is back in its slot.
  std::vector<BlockGameItem> energyProps;  // Their energy is owed until PayEnergy.
};

// The rules of a game, in either mode: its record, the deals, a drop, energy and freezes. It needs no view.
//
// A drop changes the board at once, but its line score and prop energy arrive only when the screen has flown
// them to their counters. Until then they are owed: a save already includes them, and Settle pays them, so
// leaving, quitting or a kill in between loses nothing.
class GameLogic {
 public:
  static constexpr int kEnergyPerDrop = 1;

  GameLogic(const GameLogic&) = delete;
  GameLogic& operator=(const GameLogic&) = delete;

  GameData& Data() { return _gameData; }
  const GameData& Data() const { return _gameData; }
  const GenerationConfig& Config() const { return _config; }
  BoardProps& Props() { return _props; }
  const BoardProps& Props() const { return _props; }
  // Of the game that ended last.
  int NowScore() const { return _nowScore; }
  int VideoCnt() const { return _videoCnt; }

  // A game's life. Starting does not save; the first deal does.
  void GameStart();
  GameData StoredGame() const { return _store.LoadGameData(_config); }
  // Adopts a stored game and lays out its board.
  void LoadCacheGameData(GameData data);
  void GameContinue();
  // `normalEnd` is false for a game that the player gave up, which does not count.
  void GameEnd(bool normalEnd);
  // Forgets the game in memory; the stored one stays.
  void ClearGameData();
  void SaveGameData();

  // Three new groups in place of the waiting ones.
  virtual std::vector<BlockGroupCacheItem> CreateBlockGroupList(bool refresh);
  // New groups for the free slots.
  std::vector<BlockGroupCacheItem> FillNewBlock();
  // When the move of a copy prop comes so far: new groups beside the group that it returned to the slot, if
  // that is alone and fits nowhere. Until then a save holds them as they will be dealt.
  std::vector<BlockGroupCacheItem> FillAroundReturned(int slot);
  int GetRemainBlockCnt() const { return static_cast<int>(_gameData.blockGroupItems.size()); }
  bool AnyGroupFits() const;

  // Places a group. Nothing, and no change, when a cell cannot take it.
  std::optional<Drop> Place(const BlockList& group);
  // The table's score of so many lines, times the combo.
  int CountAddScore(int lineCount, bool freeze, int combo) const;
  void AddScore(int addScore);
  void AddEnergy(int addEnergy);
  // Energy on its way to the bar, from props or a card.
  void OweEnergy(int energy);
  int OwedEnergy() const { return _owedEnergy; }
  void PayScore(int score);
  void PayEnergy(int energy);
  void Settle();

  bool IsBarFull() const { return _gameData.energy >= _gameData.maxEnergy; }
  // The bar is full with the energy still on its way, and the end of the drop or of the card that brings it
  // will start a freeze.
  bool FreezeOwed() const { return _freezeOwed; }
  // The turns that the owed freeze has already taken from a card, to start with; 0 when none is owed.
  int OwedFreezeTurns() const { return _owedFreezeTurns; }
  // True when the mode made this freeze longer than usual.
  bool StartFreeze();
  // A drop in the freeze has been placed, and its turn is still to be spent.
  bool TurnOwed() const { return _turnOwed; }
  // Spends a turn of the freeze; true when it was the last, and EndFreeze is due.
  bool NextFreeze();
  void EndFreeze();
  // Clears every full line as one step of the combo, at the end of a freeze or in a resumed game.
  std::optional<LineClear> ClearFullLines(bool endsFreeze);

  void CreateCopy() { PlantProp(BlockGameItemType::Copy, 0); }
  std::optional<Block> GetRandomExistBlock() const;

  // Whether a revive may be offered: online, below the limit, with a rewarded ad ready.
  bool CanShowVideoAd() const;
  void CountRevive(bool paidByVideo);
  // The cells that a revive empties, from the middle of the board outwards.
  static std::vector<Block> ReviveCells();
  void ClearCells(const std::vector<Block>& cells);
  // Eases the next deals after a refresh, or after a revive of any kind.
  void UsePropSuccess(int propid);

 protected:
  GameLogic(const GenerationConfig& config, const GameStore& store)
      : _config(config), _store(store), _generator(config) {}
  virtual ~GameLogic() = default;

  virtual void OnGameStart() = 0;
  virtual void OnGameContinue() = 0;
  virtual void OnGameEnd(bool normalEnd) = 0;
  virtual void OnScore(int nowScore) = 0;
  // Adds the mode's bonuses and reports the clear.
  virtual void OnClear(LineClear& clear) = 0;
  virtual void BeforeDeal() {}
  virtual int DealEasing() const { return 0; }
  virtual int TakeExtraFreezeTurns() { return 0; }
  virtual bool IsScripted() const { return false; }  // Such a game is not saved.

  void PlantProp(BlockGameItemType type, int value);
  // A card chosen while a freeze is owed, and before it starts, may still lengthen it.
  void TakeOwedFreezeTurns();
  int OwedScore() const { return _owedScore; }

 private:
  void WriteRecord();
  void DealComboData(bool canClear, bool canGetProp);
  void BlockDown(int index);
  void AddBlock(const BlockList& blockList);
  // On the board as the moves in progress will leave it.
  bool IsStuckAlone(const GameData& game, int slot) const;
  std::vector<BlockGroupCacheItem> PutInFreeSlots(const std::vector<BlockGroupItem>& groups);
  // Deals into the free slots of that record, without saving.
  std::vector<BlockGroupCacheItem> FillFreeSlots(GameData& game);
  static std::vector<BlockGroupCacheItem> AddToFreeSlots(GameData& game,
                                                         const std::vector<BlockGroupItem>& groups);
  LineClear ClearLines(BlockClearList lines, bool endsFreeze);
  void EndFreeze(GameData& game) const;
  void TakeFreezeLevel(GameData& game) const;

  const GenerationConfig& _config;
  const GameStore& _store;
  BlockGenerator _generator;
  GameData _gameData;
  BoardProps _props;
  int _owedScore = 0;
  int _owedEnergy = 0;
  bool _freezeOwed = false;
  int _owedFreezeTurns = 0;  // Of the card that the owed freeze has already spent.
  bool _turnOwed = false;
  std::vector<int> _returnedSlots;  // Of the moves in progress whose copy props returned their groups.
  int _nowScore = 0;
  int _videoCnt = 0;
};

}  // namespace tavinore
