#include <map>
#include <set>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/ConfigManager.h"
#include "app/flow/GameDecryptionServices.h"
#include "app/flow/SceneManager.h"
#include "engine/BlockGameManager.h"
#include "framework/ui/UIManager.h"
#include "home/gift/DailyGiftManager.h"
#include "home/lucky/LuckyManager.h"
#include "normal/UIGameResult.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Package.h"
#include "services/awards/AwardManager.h"
#include "services/awards/UIAward.h"
#include "services/effects/UIEffect.h"
#include "services/level/LevelManager.h"
#include "support/RewardTest.h"

namespace tavinore {
namespace {

int Gold() {
  return PlayerInfoManager::Instance().GetGold();
}

bool GoldAni() {
  return UIManager::Instance().GetUIScript<UIEffect>()->GoldAni();
}

// The game's package with one view left out, as an installation that has lost it would be.
class PackageWithout final : public AssetStore {
 public:
  explicit PackageWithout(std::string_view view) : _view(view) {}

  bool Contains(std::string_view path) const override { return path != _view && _package.Contains(path); }
  std::vector<std::string> List() const override {
    std::vector<std::string> paths = _package.List();
    std::erase(paths, _view);
    return paths;
  }
  std::string Read(std::string_view path) const override { return _package.Read(path); }
  SpriteHeader ReadHeader(std::string_view path) const override { return _package.ReadHeader(path); }

 private:
  std::string _view;
  Package _package{std::filesystem::read_symlink("/proc/self/exe").replace_filename("package"), "Tavinore",
                   std::make_unique<GameDecryptionServices>()};
};

// An award's gold is saved before its dialog opens, but every gold counter, whatever screen it is on, shows
// it only when the coins land on it, and then counts up once.
class GoldCounterTest : public RewardTest {
 protected:
  // The figure of each gold counter in sight, by its path. The coin effect's amount and the free-gold
  // offer's are figures of another kind: they stand beside no pill.
  std::map<std::string, int> Counters() const {
    std::map<std::string, int> counters;
    for (const std::string& screen : game->Screens()) {
      for (const VisibleNode& text : game->FindAll(screen, "@txt_gold")) {
        if (text.node->Parent()->TryFind("pill")) counters[text.path] = std::stoi(text.text.value_or(""));
      }
    }
    return counters;
  }

  // A coin has landed when the counter that it flies to pulses.
  bool CoinLanded() const {
    const auto bar = game->FindAll("UIEffect", "@img_gold");
    return !bar.empty() && bar.front().node->LocalScale().x > 1.001F;
  }

  // One frame of the award's dialog before the claim.
  void ExpectUnchanged(int oldGold) {
    game->Frames(1);
    const auto counters = Counters();
    ASSERT_FALSE(counters.empty());
    for (const auto& [path, gold] : counters) ASSERT_EQ(gold, oldGold) << path;
  }

  // Runs the claim, then follows every counter frame by frame until the coins have come down.
  void ClaimAndFollow(int oldGold, int newGold, const std::function<void()>& claim) {
    std::map<std::string, int> last;
    std::map<std::string, std::set<int>> seen;
    bool landed = false;
    const auto look = [&] {
      landed = landed || CoinLanded();
      for (const auto& [path, gold] : Counters()) {
        ASSERT_GE(gold, last.contains(path) ? last[path] : oldGold) << path << " went down";
        ASSERT_TRUE(gold == oldGold || landed) << path << " showed " << gold << " before any coin landed";
        ASSERT_LE(gold, newGold) << path;
        last[path] = gold;
        seen[path].insert(gold);
      }
    };
    claim();
    ASSERT_EQ(Gold(), newGold);
    ASSERT_NO_FATAL_FAILURE(look());
    ASSERT_TRUE(GoldAni());
    for (int frame = 0; frame < 4 * kSecond && (GoldAni() || frame < kSecond); ++frame) {
      game->Frames(1);
      ASSERT_NO_FATAL_FAILURE(look());
    }
    EXPECT_FALSE(GoldAni());
    EXPECT_TRUE(landed);
    const auto counters = Counters();
    ASSERT_FALSE(counters.empty());
    for (const auto& [path, gold] : counters) EXPECT_EQ(gold, newGold) << path;
    for (const auto& [path, figures] : seen)
      EXPECT_LE(figures.size(), 2U) << path << " counted up more than once";
  }
};

TEST_F(GoldCounterTest, APlainAwardOverTheHomeScreen) {
  const int old = Gold();
  AwardManager::Instance().ShowAward("0,40;100002,1", false, true);
  for (int frame = 0; frame < kSecond; ++frame) ASSERT_NO_FATAL_FAILURE(ExpectUnchanged(old));
  ASSERT_TRUE(game->IsShown("UIAward"));
  ClaimAndFollow(old, old + 40, [this] { game->Tap("UIAward", "@img_get"); });
}

TEST_F(GoldCounterTest, TheDailyGift) {
  const int old = Gold();
  DailyGiftManager::Instance().AddGameCnt();
  OpenFromHome("@btn_gift", "UIDailyGift");
  game->Tap("UIDailyGift", "@btn_gift_6");
  for (int frame = 0; frame < 2 * kSecond; ++frame) ASSERT_NO_FATAL_FAILURE(ExpectUnchanged(old));
  const int gift = std::stoi(game->Text("UIDailyGift", "@txt_award"));
  ClaimAndFollow(old, old + gift, [this] { game->Tap("UIDailyGift", "@img_get"); });
}

TEST_F(GoldCounterTest, ATreeChest) {
  const int old = Gold();
  AwardManager::Instance().AddTreeEndAward(2, "0,60;100002,1");
  for (int frame = 0; frame < 5 * kSecond && !game->IsVisible("UIBoxAward", "@img_claim"); ++frame) {
    ASSERT_NO_FATAL_FAILURE(ExpectUnchanged(old));
  }
  ClaimAndFollow(old, old + 60, [this] { game->Tap("UIBoxAward", "@img_claim"); });
}

// The level's award is granted as the bar starts to fill, seconds before its dialog opens.
TEST_F(GoldCounterTest, ALevelAwardOnTheResultScreen) {
  const Task<> loading = SceneManager::Instance().LoadNormalGameInfo();
  game->WaitUntil([&] { return loading.IsDone(); });
  const int old = Gold();
  const int levelGold = [] {
    int gold = 0;
    for (const AwardItem& item :
         StringExtension::GetAwardItems(ConfigManager::Instance().GetLevelConfByLevel(1)->levelAward)) {
      if (item.awardId == PropId::GoldId) gold += item.awardCnt;
    }
    return gold;
  }();
  ASSERT_GT(levelGold, 0);

  GameLogic& logic = BlockGameManager::Instance();
  logic.GameStart();
  logic.AddScore(ConfigManager::Instance().GetExpByLevel(2));
  logic.GameEnd(true);
  UIManager::Instance().ShowUI<UIGameResult>();
  game->WaitUntil([] { return UIManager::Instance().IsViewShow<UIGameResult>(); });
  for (int frame = 0; frame < 10 * kSecond && !game->IsShown("UIAward"); ++frame) {
    ASSERT_NO_FATAL_FAILURE(ExpectUnchanged(old));
  }
  ASSERT_EQ(LevelManager::Instance().GetNowLevel(), 2);
  for (int frame = 0; frame < kSecond; ++frame) ASSERT_NO_FATAL_FAILURE(ExpectUnchanged(old));
  ClaimAndFollow(old, old + levelGold, [this] { game->Tap("UIAward", "@img_get"); });
}

// The gold that waits for an award's coins reaches the counters at once when the screen that would send them
// flying does not come: its view is missing, or it is called off while it loads.
TEST_F(GoldCounterTest, TheGoldOfAnAwardWhoseScreenFailsToShowLandsAtOnce) {
  struct Failure {
    std::string_view what;
    std::string_view missingView;  // None: the screen is called off.
    std::function<void()> award;
  };
  const Failure failures[] = {
      {"the award screen, called off",
       {},
       [] {
         AwardManager::Instance().ShowAward("0,40;100002,1", false, true);
         ASSERT_TRUE(UIManager::Instance().CheckViewState<UIAward>(LoadViewState::Loading));
         UIManager::Instance().HideUI<UIAward>();
       }},
      {"a tree chest, without its view", "Assets/AssetPackage/Game/Task/UI/BoxAwardView.prefab",
       [] { AwardManager::Instance().AddTreeEndAward(2, "0,60;100002,1"); }},
      {"the daily wheel's extra award, without its view",
       "Assets/AssetPackage/Game/Lucky/UI/LuckyAwardView.prefab",
       [] {
         for (int spin = 0; spin < LuckyManager::kSpinsPerDay; ++spin) LuckyManager::Instance().Lucky();
         LuckyManager::Instance().GetLuckyAward();
       }},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    if (!failure.missingView.empty()) {
      Assets::Open(std::make_unique<PackageWithout>(failure.missingView));
      ++expectedFaults;
    }
    const int old = Gold();
    failure.award();
    const int now = Gold();
    ASSERT_GT(now, old);
    game->Frames(3);
    EXPECT_EQ(PlayerInfoManager::Instance().GetShownGold(), now);
    const auto counters = Counters();
    ASSERT_FALSE(counters.empty());
    for (const auto& [path, gold] : counters) EXPECT_EQ(gold, now) << path;
    EXPECT_FALSE(GoldAni());
  }
}

}  // namespace
}  // namespace tavinore
