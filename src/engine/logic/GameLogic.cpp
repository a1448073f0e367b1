/*
 * Runs the rules of a game: drops, line clears, energy, freezes, revives and the saved record.
 * Place changes the board at once, but the points of cleared lines and the energy of props are
 * only owed until PayScore, PayEnergy or Settle moves them into the record. A freeze turn, a
 * coming freeze and a returned group are held as owed in the same way. WriteRecord therefore
 * stores a copy with these debts settled, while the live record waits for the calls that pay them.
 * The On... and BeforeDeal calls are the points where a mode joins in.
 */
#include "engine/logic/GameLogic.h"

#include <algorithm>

#include "app/GameTypes.h"
#include "app/utils/RandUtils.h"
#include "engine/board/GameAlgorithm.h"
#include "framework/LogManager.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "services/ThirdManager.h"
#include "services/ads/VideoManager.h"

namespace tavinore {
namespace {

GameAlgorithm& Board() {
  return GameAlgorithm::Instance();
}

// In a freeze the lines that a drop completes turn to ice and stay. Its other blocks keep their colour.
void FreezeClear(const BlockList& group, const BlockClearList& lines) {
  for (const Block cell : group.blocks) Board().UpdateMapColor(cell, group.color);
  // Ice has to come second, since the dropped cells may lie in the completed lines and would
  // otherwise get the group's colour back.
  for (const Block cell : CellsOf(lines)) Board().UpdateMapColor(cell, BlockColor::Freeze);
}

}  // namespace

void GameLogic::GameStart() {
  _gameData.start = true;
  _gameData.videoCnt = 0;
  _gameData.freezeLevel = 1;
  TakeFreezeLevel(_gameData);
  OnGameStart();
  SurpriseLuckyManager::Instance().GameStart();
}

void GameLogic::LoadCacheGameData(GameData data) {
  ClearGameData();  // What was still owed is part of the stored game.
  _gameData = std::move(data);
  Board().Clear();
  Board().LayOut(_gameData.blocks);
  _props.Load(_gameData.blockPropList);
}

void GameLogic::GameContinue() {
  OnGameContinue();
  // A resumed game shows all its props at once, also those that catching up on the score has just planted.
  _props.Load(_props.All());
  SurpriseLuckyManager::Instance().GameContinue();
}

void GameLogic::GameEnd(bool normalEnd) {
  // Whatever is still owed must be paid before the final score is copied, and both copies must be
  // taken before the record is cleared.
  Settle();
  _nowScore = _gameData.nowScore;
  _videoCnt = _gameData.videoCnt;
  OnGameEnd(normalEnd);
  ClearGameData();
  // Clearing has set start to false, so SaveGameData would skip this write and the ended game
  // would stay in the store.
  WriteRecord();
}

void GameLogic::ClearGameData() {
  _gameData.ClearData();
  _props.Load({});
  _owedScore = 0;
  _owedEnergy = 0;
  _freezeOwed = false;
  _owedFreezeTurns = 0;
  _turnOwed = false;
  _returnedSlots.clear();
}

void GameLogic::SaveGameData() {
  // Without a game in memory there is nothing to save, and a stored one must not be written over.
  if (_gameData.start) WriteRecord();
}

void GameLogic::WriteRecord() {
  if (IsScripted()) return;
  _gameData.blocks = Board().MapToString();
  _gameData.blockPropList = _props.All();
  if (_owedScore == 0 && _owedEnergy == 0 && !_freezeOwed && !_turnOwed && _returnedSlots.empty()) {
    _store.SaveGameData(_gameData);
    return;
  }
  // The game as the moves in progress will leave it, so that a kill loses none of it.
  GameData settled = _gameData;
  // Only the copy receives what is owed. With a score of 100 and 30 owed, 130 is stored while
  // memory keeps 100 and 30, so the later payment does not count the points twice.
  settled.nowScore = SaturatingAdd(settled.nowScore, _owedScore);
  settled.energy = SaturatingAdd(settled.energy, _owedEnergy);
  if (_freezeOwed) {
    settled.inFreeze = true;
    settled.remainFreezeCnt = SaturatingAdd(settled.maxRemainFreezeCnt, _owedFreezeTurns);
  }
  // Its full lines stay on the board, for the resumed game to clear as the freeze's end.
  if (_turnOwed && --settled.remainFreezeCnt <= 0) EndFreeze(settled);
  // Runs after the freeze has been settled in the copy. New neighbours go into the copy alone; the
  // live slots wait for FillAroundReturned.
  for (const int slot : _returnedSlots) {
    if (IsStuckAlone(settled, slot)) FillFreeSlots(settled);
  }
  _store.SaveGameData(settled);
}

std::vector<BlockGroupCacheItem> GameLogic::CreateBlockGroupList(bool refresh) {
  BeforeDeal();
  _gameData.blockGroupItems.clear();
  return PutInFreeSlots(_generator.Deal(_gameData, refresh, DealEasing()));
}

std::vector<BlockGroupCacheItem> GameLogic::FillNewBlock() {
  std::vector<BlockGroupCacheItem> placed = FillFreeSlots(_gameData);
  SaveGameData();
  return placed;
}

std::vector<BlockGroupCacheItem> GameLogic::FillFreeSlots(GameData& game) {
  BeforeDeal();
  // Asks for as many groups as there are free slots: with one group waiting, 3 - 1 = 2.
  return AddToFreeSlots(game,
                        _generator.Fill(game, kSlotCount - static_cast<int>(game.blockGroupItems.size())));
}

std::vector<BlockGroupCacheItem> GameLogic::FillAroundReturned(int slot) {
  const auto returned = std::ranges::find(_returnedSlots, slot);
  if (returned == _returnedSlots.end()) return {};
  // Dropping the entry first means that each return is answered once, and that the save inside
  // FillNewBlock no longer treats the slot as open.
  _returnedSlots.erase(returned);
  return IsStuckAlone(_gameData, slot) ? FillNewBlock() : std::vector<BlockGroupCacheItem>();
}

// True when the returned group is the only one waiting and fits nowhere. The turn count is read
// from the live record, because WriteRecord passes a copy in which that turn is already taken off.
bool GameLogic::IsStuckAlone(const GameData& game, int slot) const {
  const BlockGroupCacheItem* returned = game.GroupInSlot(slot);
  if (!returned || game.blockGroupItems.size() != 1) return false;
  CellMask board = Board().Filled();
  // The drop is a freeze's last turn, and every full line leaves the board before its move is over.
  if (_turnOwed && _gameData.remainFreezeCnt == 1) board &= ~FullLineCells(board);
  return _config.GetBlockShapeById(returned->id).FittingOrigins(board) == 0;
}

std::vector<BlockGroupCacheItem> GameLogic::PutInFreeSlots(const std::vector<BlockGroupItem>& groups) {
  std::vector<BlockGroupCacheItem> placed = AddToFreeSlots(_gameData, groups);
  SaveGameData();
  return placed;
}

std::vector<BlockGroupCacheItem> GameLogic::AddToFreeSlots(GameData& game,
                                                           const std::vector<BlockGroupItem>& groups) {
  std::vector<BlockGroupCacheItem> placed;
  // The search never goes back, as earlier slots are taken by then. With slot 1 occupied, two
  // groups land in 0 and 2. There must be no more groups than free slots, or the index runs past
  // the last slot.
  int slot = 0;
  for (const BlockGroupItem& group : groups) {
    while (game.GroupInSlot(slot)) ++slot;
    game.blockGroupItems.push_back(placed.emplace_back(BlockGroupCacheItem{group.id, group.color, slot}));
  }
  return placed;
}

// Also false when no group is waiting.
bool GameLogic::AnyGroupFits() const {
  return std::ranges::any_of(_gameData.blockGroupItems, [this](const BlockGroupCacheItem& group) {
    return Board().Algorithm_CanDown(_config.GetBlockShapeById(group.id));
  });
}

// Carries out a drop, or returns nullopt with the record unchanged if a cell cannot take its
// block. The result describes what was completed and collected, while the rewards stay owed.
std::optional<Drop> GameLogic::Place(const BlockList& group) {
  const bool inFreeze = _gameData.inFreeze;
  const auto canTake = [inFreeze](Block cell) { return Board().CanDown(cell, inFreeze); };
  if (!std::ranges::all_of(group.blocks, canTake) || !Board().Down(group, inFreeze)) return std::nullopt;

  // The slot must be freed before a copy prop returns the group, since AddBlock does nothing for
  // an occupied slot.
  BlockDown(group.index);
  AddScore(static_cast<int>(group.blocks.size()));
  AddEnergy(kEnergyPerDrop);
  // Lines and props are gathered before the board changes below, because clearing or freezing
  // would alter what CanClear finds.
  Drop drop{.group = group,
            .inFreeze = inFreeze,
            .lines = Board().CanClear(group.blocks),
            .copyProps = _props.UseCopy(group.blocks),
            .energyProps = _props.UseEnergy(group.blocks)};
  const bool completesLines = !drop.lines.empty();
  if (completesLines) _gameData.lastClearDownBlock = group.blocks;

  if (inFreeze) {
    FreezeClear(group, drop.lines);
    _turnOwed = true;
  } else {
    // The combo is updated before the lines are cleared, as ClearLines multiplies by the new
    // count.
    DealComboData(completesLines, !drop.copyProps.empty() || !drop.energyProps.empty());
    if (completesLines) drop.clear = ClearLines(drop.lines, false);
  }
  if (!drop.copyProps.empty()) {
    AddBlock(group);
    _returnedSlots.push_back(group.index);
  }
  // Called even when no energy was collected: it also checks whether the drop's own energy fills
  // the bar, and its save records everything done above.
  OweEnergy(BoardProps::SumOf(drop.energyProps));
  return drop;
}

// A drop that neither clears nor takes a prop sets the combo back to 0.
void GameLogic::DealComboData(bool canClear, bool canGetProp) {
  // A drop that only takes a prop leaves the combo as it is.
  if (canClear || !canGetProp) _gameData.comboData.Add(canClear);
}

void GameLogic::BlockDown(int index) {
  std::erase_if(_gameData.blockGroupItems,
                [index](const BlockGroupCacheItem& group) { return group.index == index; });
}

void GameLogic::AddBlock(const BlockList& blockList) {
  if (_gameData.GroupInSlot(blockList.index)) return;
  _gameData.blockGroupItems.push_back({blockList.id, blockList.color, blockList.index});
}

LineClear GameLogic::ClearLines(BlockClearList lines, bool endsFreeze) {
  Board().Clear(lines);
  LineClear clear{
      .lines = std::move(lines), .endsFreeze = endsFreeze, .combo = _gameData.comboData._comboCnt};
  clear.shownScore = CountAddScore(clear.Count(), endsFreeze, clear.combo);
  clear.score = clear.shownScore;
  OnClear(clear);
  // score is read after OnClear, so what is owed is the value left there, while shownScore was set
  // from the plain count.
  _owedScore = SaturatingAdd(_owedScore, clear.score);
  return clear;
}

// Looks at the whole board rather than one drop's cells, which also finds lines that a freeze left
// standing. The combo rises by one however many lines there are.
std::optional<LineClear> GameLogic::ClearFullLines(bool endsFreeze) {
  BlockClearList lines = Board().CanClear();
  if (lines.empty()) return std::nullopt;
  _gameData.comboData.Add(true);
  LineClear clear = ClearLines(std::move(lines), endsFreeze);
  SaveGameData();
  return clear;
}

int GameLogic::CountAddScore(int lineCount, bool freeze, int combo) const {
  // A combo of 0 or 1 pays the table's score once, and a combo of 3 turns 100 into 300.
  return SaturatingMultiply(_config.GetClearScoreByCnt(lineCount, freeze), std::max(combo, 1));
}

void GameLogic::AddScore(int addScore) {
  _gameData.nowScore = SaturatingAdd(_gameData.nowScore, addScore);
  OnScore(_gameData.nowScore);
  SaveGameData();
}

void GameLogic::AddEnergy(int addEnergy) {
  _gameData.energy = SaturatingAdd(_gameData.energy, addEnergy);
}

void GameLogic::OweEnergy(int energy) {
  _owedEnergy = SaturatingAdd(_owedEnergy, energy);
  // Where it lands, or at the end of the drop, a full bar starts a freeze. From now on the record holds that
  // freeze as it will start, with the turns that a card may add and the card spent.
  if (!_gameData.inFreeze && !_freezeOwed &&
      SaturatingAdd(_gameData.energy, _owedEnergy) >= _gameData.maxEnergy) {
    _freezeOwed = true;
    // With 7 energy, 3 owed and a maximum of 10, the freeze is owed at once. _freezeOwed keeps
    // later calls from taking turns again before the freeze starts.
    _owedFreezeTurns = TakeExtraFreezeTurns();
  }
  SaveGameData();
}

void GameLogic::PayScore(int score) {
  // Never pays more than is owed. After Settle or a cleared game the debt is 0, so a payment that
  // arrives late adds nothing.
  const int paid = std::min(score, _owedScore);
  _owedScore -= paid;
  if (paid > 0) AddScore(paid);
}

void GameLogic::PayEnergy(int energy) {
  const int paid = std::min(energy, _owedEnergy);
  _owedEnergy -= paid;
  AddEnergy(paid);
}

void GameLogic::Settle() {
  PayEnergy(_owedEnergy);
  PayScore(_owedScore);
}

bool GameLogic::StartFreeze() {
  // A freeze that was already owed uses its stored turns, even if they are 0; any other asks for
  // them now. Both debts are reset here, so a save no longer adds them to the copy.
  const int extraTurns =
      std::exchange(_freezeOwed, false) ? std::exchange(_owedFreezeTurns, 0) : TakeExtraFreezeTurns();
  _gameData.inFreeze = true;
  _gameData.remainFreezeCnt = SaturatingAdd(_gameData.maxRemainFreezeCnt, extraTurns);
  SaveGameData();
  return extraTurns > 0;
}

// A second chance for a freeze that is owed but got no extra turns when the bar filled. Turns
// already taken are kept.
void GameLogic::TakeOwedFreezeTurns() {
  if (!_freezeOwed || _owedFreezeTurns > 0) return;
  _owedFreezeTurns = TakeExtraFreezeTurns();
  if (_owedFreezeTurns > 0) SaveGameData();
}

bool GameLogic::NextFreeze() {
  // The debt must go as the turn is counted, or the next save would take the same turn off again.
  // Going from 2 to 1 returns false and from 1 to 0 returns true.
  _turnOwed = false;
  return --_gameData.remainFreezeCnt == 0;
}

void GameLogic::EndFreeze() {
  EndFreeze(_gameData);
}

void GameLogic::EndFreeze(GameData& game) const {
  game.inFreeze = false;
  // Surplus energy carries over: 13 with a maximum of 10 leaves 3. This must use the old maximum,
  // so it comes before TakeFreezeLevel replaces it.
  game.energy = std::max(game.energy - game.maxEnergy, 0);
  ++game.freezeLevel;
  TakeFreezeLevel(game);
}

void GameLogic::TakeFreezeLevel(GameData& game) const {
  const gameconf::SuperConfDefine& level = _config.GetSuperConfByLevel(game.freezeLevel);
  game.maxEnergy = level.Energy;
  game.maxRemainFreezeCnt = level.FreezeCnt;
}

void GameLogic::PlantProp(BlockGameItemType type, int value) {
  if (_props.Plant(type, value)) SaveGameData();
}

// Each filled cell is a candidate; an empty board gives nullopt.
std::optional<Block> GameLogic::GetRandomExistBlock() const {
  std::vector<Block> filled;
  for (const Block cell : kAllBlocks) {
    if (Board().CheckExistColor(cell)) filled.push_back(cell);
  }
  const Block* cell = RandUtils::Draw(filled);
  return cell ? std::optional(*cell) : std::nullopt;
}

bool GameLogic::CanShowVideoAd() const {
  // Also for a player who holds revive cards, which then pay in place of the ad.
  return ThirdManager::Instance().CheckSocket() && _gameData.reviveCnt < _config.Tuning().Revive_MaxCnt &&
         VideoManager::Instance().CanVideoPlay(VideoAwardLevel::Low);
}

void GameLogic::CountRevive(bool paidByVideo) {
  if (paidByVideo) ++_gameData.videoCnt;
  // Every revive counts towards the limit in CanShowVideoAd, however it was paid for. Nothing is
  // saved here.
  ++_gameData.reviveCnt;
}

// The 24 cells run from the centre outwards: the middle 4, the 12 around them, then the 2 middle
// cells of each side of the next ring.
std::vector<Block> GameLogic::ReviveCells() {
  // clang-format off
  return {{3, 3}, {3, 4}, {4, 3}, {4, 4},
          {2, 2}, {2, 3}, {2, 4}, {2, 5}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {3, 2}, {3, 5}, {4, 2}, {4, 5},
          {1, 3}, {1, 4}, {3, 1}, {3, 6}, {4, 1}, {4, 6}, {6, 3}, {6, 4}};
  // clang-format on
}

// Empties the cells without giving score or touching the combo.
void GameLogic::ClearCells(const std::vector<Block>& cells) {
  for (const Block cell : cells) Board().UpdateMapColor(cell, BlockColor::None);
  SaveGameData();
}

void GameLogic::UsePropSuccess(int propid) {
  const ModeTuning& tuning = _config.Tuning();
  if (propid == PropId::BooomPropId) {
    // Uses add up: with 2 eased deals left and a tuning value of 3, the next 5 deals are eased.
    // DifficultDiff takes one off per deal.
    _gameData.reviveRemainDiffCnt = SaturatingAdd(_gameData.reviveRemainDiffCnt, tuning.Revive_Difficult_CD);
    LogManager::Instance().Log("使用复活道具成功 复活道具剩余回合:{0}", _gameData.reviveRemainDiffCnt);
  } else if (propid == PropId::RefreshPropId) {
    ++_gameData.refreshCnt;
    _gameData.refreshRemainDiffCnt =
        SaturatingAdd(_gameData.refreshRemainDiffCnt, tuning.Refresh_Difficult_CD);
    LogManager::Instance().Log("使用刷新道具成功 刷新道具剩余回合:{0}", _gameData.refreshRemainDiffCnt);
  }
  SaveGameData();
}

}  // namespace tavinore
