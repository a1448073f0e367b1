#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/board/BoardScreen.h"
#include "services/ads/VideoManager.h"
#include "services/props/PropManager.h"
#include "support/StartedGameTest.h"

namespace tavinore {

// A game screen, entered on a saved game that the test has drawn. A fixture for the tree mode changes
// `screen` and `savedGameKey` in its constructor.
class BoardTest : public StartedGameTest {
 protected:
  static constexpr int kSecond = Driver::kFramesPerSecond;
  static constexpr int kPropEnergy = 30;

  // Shape ids.
  static constexpr int kNoGroup = 0;
  static constexpr int kDot = 1;
  static constexpr int kLyingPair = 2;
  static constexpr int kStandingPair = 3;
  static constexpr int kSquare = 10;
  static constexpr int kBigSquare = 11;

  // Rows from the top: '#' is a block, '*' a frozen one, 'c' a copy prop and 'e' an energy prop. What is left
  // out is empty.
  using Picture = std::vector<std::string_view>;

  // No line is full, nor one block short of it, and only dots fit.
  static Picture Crowded() {
    return {".###.###", "#.###.##", "##.###.#", "###.###.", ".###.###", "#.###.##", "##.###.#", "###.###."};
  }

  static GameData Staged(const Picture& picture, std::array<int, kSlotCount> shapes) {
    GameData staged{.start = true, .maxEnergy = 100, .maxRemainFreezeCnt = 3};
    for (const Block cell : kAllBlocks) {
      const std::string_view row = cell.row < std::ssize(picture) ? picture[cell.row] : "";
      const char mark = cell.column < std::ssize(row) ? row[cell.column] : '.';
      const int value = mark == '#' ? BlockColor::Green : mark == '*' ? BlockColor::Freeze : BlockColor::None;
      staged.blocks += std::to_string(value) + ",";
      if (mark == 'c') staged.blockPropList.push_back({cell, BlockGameItemType::Copy});
      if (mark == 'e') staged.blockPropList.push_back({cell, BlockGameItemType::Energy, kPropEnergy});
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (shapes[slot] != kNoGroup) staged.blockGroupItems.push_back({shapes[slot], BlockColor::Red, slot});
    }
    return staged;
  }

  static GameData Frozen(GameData staged, int turnsLeft) {
    staged.inFreeze = true;
    staged.energy = staged.maxEnergy;
    staged.remainFreezeCnt = turnsLeft;
    return staged;
  }

  // What a kill in this frame would leave.
  GameData Stored() const { return SavedRecord::Load<GameData>(savedGameKey).value_or(GameData{}); }

  // Keeps the store as a kill after this frame would leave it, that is as its writer has committed it, when
  // that has changed since the last one kept.
  void KeepWhatAKillWouldLeave(std::vector<std::unique_ptr<TemporaryDirectory>>& kept) {
    Prefs::WaitForDisk();
    std::vector<std::filesystem::file_time_type> written;
    for (const auto& file : StoreFiles(data.Path()))
      written.push_back(std::filesystem::last_write_time(file));
    if (written == _lastKept) return;
    _lastKept = written;
    auto& copy = kept.emplace_back(std::make_unique<TemporaryDirectory>());
    for (const auto& file : StoreFiles(data.Path()))
      std::filesystem::copy_file(file, copy->Path() / file.filename());
  }
  // Starts again on such a store, as the player would after the kill.
  void RestartAfterKill(const TemporaryDirectory& store) {
    game->Quit();
    for (const auto& file : StoreFiles(data.Path())) std::filesystem::remove(file);
    std::filesystem::remove(data.Path() / "prefs.db-shm");
    for (const auto& file : StoreFiles(store.Path()))
      std::filesystem::copy_file(file, data.Path() / file.filename());
    _lastKept.clear();
    Restart();
  }

  // The game screen must not be shown.
  void Enter(const GameData& staged) {
    SavedRecord::Save(savedGameKey, staged, "");
    game->Show(screen);
    game->Frames(kSecond / 2);
  }

  void Leave() {
    game->Back();
    game->UntilHidden(screen);
  }

  // Presses a button of the pause dialog.
  void FromPause(std::string_view button) {
    game->Tap(screen, "@btn_set");
    game->Until("UIGamePause");
    game->Frames(kSecond / 3);
    game->Tap("UIGamePause", button);
  }

  // Until the longest move is through; the cells on screen must then equal the board.
  void Rest() {
    game->Frames(5 * kSecond);
    const GameView now = game->Game();
    EXPECT_EQ(now.painted, now.board);
  }

  // Leaving out the layer of flying coins, which is always up.
  std::string TopScreen() const {
    std::vector<std::string> shown = game->Screens();
    std::erase(shown, "UIEffect");
    return shown.back();
  }

  int BlockCount() const {
    return kCellCount - static_cast<int>(std::ranges::count(game->Game().board, BlockColor::None));
  }

  std::vector<int> WaitingShapes() const {
    std::vector<int> shapes;
    for (const GameView::Group& group : game->Game().groups) shapes.push_back(group.id);
    return shapes;
  }

  static int LineScore(int lineCount, bool endsFreeze = false) {
    return BoardScreen::Shown()->Logic().Config().GetClearScoreByCnt(lineCount, endsFreeze);
  }

  // A revive is offered, and the surprise wheel planted, only while an ad is ready.
  void WaitForAds(VideoAwardLevel level = VideoAwardLevel::Low) {
    game->WaitUntil([level] { return VideoManager::Instance().CanVideoPlay(level); }, 60 * kSecond);
  }

  // With a card if one is held; otherwise the ad is up next.
  void AcceptRevive() {
    game->Until("UIGameDie");
    game->WaitUntil([this] { return game->IsVisible("UIGameDie", "@img_video"); });
    game->Tap("UIGameDie", "@img_video");
  }

  // With the one revive card held, which pays in place of the ad.
  void ReviveWithTheCard() {
    AcceptRevive();
    game->UntilHidden("UIGameDie");
    EXPECT_FALSE(game->IsShown("Ad"));
    EXPECT_EQ(PropManager::Instance().GetPropCnt(PropId::BooomPropId), 0);
    EXPECT_EQ(Stored().reviveCnt, 1);
    EXPECT_EQ(Stored().videoCnt, 0);
  }

  std::string_view screen = "UIGame";
  std::string_view savedGameKey = KeyConfig::GameData_Key;

 private:
  static std::vector<std::filesystem::path> StoreFiles(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
      if (std::filesystem::exists(directory / name)) files.push_back(directory / name);
    }
    return files;
  }

  std::vector<std::filesystem::file_time_type> _lastKept;
};

}  // namespace tavinore
