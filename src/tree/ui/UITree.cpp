/*
 * Draws the tree event's main screen from the state that TreeManager holds and answers its one
 * button. UpdateLayer redraws the tree, the bar and the button, whose role then decides where a
 * tap leads. A pour changes the state first and plays afterwards: the can, the sound and the bar
 * run while the screen is shown, and the tree's answer runs in _growth and ends in UpdateLayer.
 * OnShow starts the countdown; OnHide stops it, cancels the growth and returns the cans to the
 * pool.
 */
#include "tree/ui/UITree.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/config/ConfigManager.h"
#include "app/config/MusicConfig.h"
#include "app/flow/SceneManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "framework/TimerManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/SkeletalAnimManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/collect/UICollect.h"
#include "services/ThirdManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"
#include "tree/screen/UITreeGame.h"
#include "tree/ui/TreeConfig.h"
#include "tree/ui/TreeCountdown.h"
#include "tree/ui/UITreeRank.h"
#include "tree/ui/UITreeRule.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100121;
constexpr int kWaterNeededText = 100130;
constexpr int kPercentText = 100131;
constexpr int kWaterText = 100136;
constexpr int kPlayText = 100137;

constexpr const char* kTimer = "tree_ShowRemainTime";
// The size of the bar at 100 percent. ShowPercent scales only the width, so 25 percent is 68 by
// 20.
constexpr Vec2 kFullBar{272, 20};
constexpr Seconds kWaterSoundDelay = 600ms;
constexpr Seconds kBarDelay = 800ms;
constexpr Seconds kBarDuration = 1200ms;

struct StageProgress {
  int percent = 0;
  int missing = 0;
};

// Progress counts within the current stage only. With a previous target of 10, a target of 30 and
// 15 waterings, the bar stands at (15 - 10) * 100 / 20 = 25 percent and 15 are missing. The
// percentage is clamped, but the missing count is not.
StageProgress GetProgress() {
  const TreeInfo& info = TreeManager::Instance().GetInfo();
  const int target = ConfigManager::Instance().GetTreeTargetByLevel(info.treeLevel);
  const int previous = ConfigManager::Instance().GetTreeTargetByLevel(info.treeLevel - 1);
  // The divisor is at least 1, so two equal targets do not divide by zero.
  const double percent = (info.waterCnt - previous) * 100.0 / std::max(target - previous, 1);
  return {.percent = static_cast<int>(std::clamp(percent, 0.0, 100.0)), .missing = target - info.waterCnt};
}

int GetStage() {
  return TreeManager::Instance().GetInfo().treeLevel;
}

Task<> PlayWaterSound() {
  co_await Delay(kWaterSoundDelay);
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_TreeWater);
}

}  // namespace

UITree::UITree() : UIBase(UILayer::Normal, "Assets/AssetPackage/Game/Tree/Tree/UI/TreeView.prefab") {}

void UITree::InitFindChildren() {
  Bind(btn_back, "topLeft/@btn_back");
  Bind(btn_hz, "topLeft/@btn_hz");
  Bind(btn_rule, "topRight/@btn_rule");
  Bind(btn_rank, "topRight/@btn_rank");
  Bind(txt_title, "top/Image (1)/@txt_title");
  Bind(txt_time, "top/Image (1)/@txt_time");
  Bind(sp_tree, "root/@go_tree/@sp_tree");
  Bind(img_process, "root/Image (1)/@img_process");
  Bind(txt_process, "root/Image (1)/@txt_process");
  Bind(txt_remainWaterTime, "root/Image (1)/@txt_remainWaterTime");
  Bind(img_play, "root/@img_play");
  Bind(go_play, "root/@img_play/@go_play");
  Bind(txt_play, "root/@img_play/@go_play/@txt_play");
  Bind(go_water, "root/@img_play/@go_water");
  Bind(txt_water, "root/@img_play/@go_water/@txt_water");
  Bind(txt_waterText, "root/@img_play/@go_water/@txt_waterText");
  Bind(go_claim, "root/@img_play/@go_claim");
  Bind(txt_claim, "root/@img_play/@go_claim/@txt_claim");
  Bind(go_effect, "@go_effect");
  Bind(go_waterPos, "@go_waterPos");
}

void UITree::OnInit() {
  GuiExtension::AddClickEvent(btn_back, [this] { Back(); });
  GuiExtension::AddClickEvent(btn_hz, [] { UIManager::Instance().ShowUI<UICollect>(); });
  GuiExtension::AddClickEvent(btn_rank, [] { UIManager::Instance().ShowUI<UITreeRank>(); });
  GuiExtension::AddClickEvent(btn_rule, [] { UIManager::Instance().ShowUI<UITreeRule>(); });
  // The three roles' labels sink together, with their parent.
  PressButton::Bind(img_play, go_play->Parent(), [this] { return ButtonLook(); }, [this] { OnClick(); });
}

void UITree::OnShow() {
  // Hiding the screen in the middle of a pour stops OnBtnWater before its last line, and a flag
  // left set would make it ignore later taps.
  _isPlay = false;
  UpdateLayer();
  TreeCountdown::Start(kTimer, txt_time, [this] { Back(); });
  // The countdown's first draw can find the event closed and call Back at once, so the update runs
  // only if the screen is still up.
  if (IsShown()) UpdateManager();
}

void UITree::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_play->SetText(Localized(kPlayText));
  txt_waterText->SetText(Localized(kWaterText));
  txt_claim->SetText(Localized(CommonText::kClaim));
}

void UITree::OnHide() {
  TimerManager::Instance().Remove(kTimer);
  _growth.Cancel();
  // A can that is still pouring would never reach the end of its clip.
  for (const Ref<Node>& can : go_effect->Children())
    PoolManager::Instance().PushObject(TreeConfig::TreeWaterAni, can);
}

void UITree::Back() {
  SceneManager::Instance().TreeToHome();
}

void UITree::UpdateManager() {
  TreeManager::Instance().UpdateEnter();
  if (ThirdManager::Instance().CheckSocket()) TreeGameRankManager::Instance().CheckUpdate(true);
}

void UITree::UpdateLayer() {
  UpdateTree();
  ShowProcess();
  UpdateTreeBtn();
}

void UITree::UpdateTree() {
  sp_tree->Loop(fmt::format("show{0}", GetStage()));
}

void UITree::ShowProcess() {
  const StageProgress progress = GetProgress();
  _process = progress.percent;
  // A tween left running would go on overwriting the width and the text set below.
  img_process->KillTweens();
  ShowPercent(_process);
  txt_remainWaterTime->SetText(Localized(kWaterNeededText, progress.missing));
  const bool isGrowing = !TreeManager::Instance().IsMaxTreeLevel();
  txt_remainWaterTime->SetActive(isGrowing);
  txt_process->SetActive(isGrowing);
}

void UITree::ShowPercent(int percent) {
  txt_process->SetText(Localized(kPercentText, percent));
  img_process->SetSize({static_cast<float>(percent) * kFullBar.x / 100, kFullBar.y});
}

// A due award comes before everything else. Banked water comes next, but only while the tree can
// still grow; at the top level the button falls through to Play even with water left.
void UITree::UpdateTreeBtn() {
  TreeManager& tree = TreeManager::Instance();
  if (tree.CanGetAward()) {
    _treeState = TreeState::Claim;
  } else {
    _treeState = tree.CanPopWater() && !tree.IsMaxTreeLevel() ? TreeState::Water : TreeState::Play;
  }
  txt_water->SetText(Localized(CommonText::kWater, tree.GetInfo().saveWaterCnt));
  go_play->SetActive(_treeState == TreeState::Play);
  go_water->SetActive(_treeState == TreeState::Water);
  go_claim->SetActive(_treeState == TreeState::Claim);
  // ButtonLook reads _treeState, so the sprite is chosen only after the role is settled.
  img_play->SetSprite(ButtonLook().released);
}

PressButton::Look UITree::ButtonLook() const {
  if (_treeState == TreeState::Water) return {TreeConfig::BtnWater_Normal_Lv, TreeConfig::BtnWater_Press_Lv};
  if (_treeState == TreeState::Claim) return {TreeConfig::BtnClaim_Normal_Lv, TreeConfig::BtnClaim_Press_Lv};
  return {TreeConfig::BtnPlay_Normal_Lv, TreeConfig::BtnPlay_Press_Lv};
}

void UITree::OnClick() {
  switch (_treeState) {
    case TreeState::Play: OnBtnPlay(); break;
    // The pour keeps touching the screen's nodes between its waits, so it is tied to the screen
    // being shown.
    case TreeState::Water: RunWhileShown(OnBtnWater()); break;
    case TreeState::Claim: OnBtnClaim(); break;
  }
}

Task<> UITree::OnBtnPlay() {
  co_await SceneManager::Instance().GoGame(GameMode::Tree);
  // The tree screen gives way only if the game screen really came up; otherwise it stays, and the
  // player is not left without a screen.
  if (UIManager::Instance().IsViewShow<UITreeGame>()) OnHideSelf();
}

void UITree::OnBtnClaim() {
  TreeManager& tree = TreeManager::Instance();
  if (!tree.CanGetAward()) return;
  tree.GetAward();
  // This pour has no can and no growth: the result is dropped, and UpdateLayer draws the new state
  // at once.
  tree.PopWater();
  UpdateLayer();
}

Task<> UITree::OnBtnWater() {
  // The button keeps its Water role until the growth ends in UpdateLayer, so a tap can still
  // arrive here when the bank is empty.
  if (_isPlay || !TreeManager::Instance().CanPopWater()) co_return;
  _isPlay = true;
  // The tree may still be growing from the last pour; this one starts from where that one led.
  if (!_growth.IsIdle()) {
    _growth.Cancel();
    // These two must run before PopWater, while the state is still the one that the last pour led
    // to. After it they would show the new result before the can has poured.
    UpdateTree();
    ShowProcess();
  }
  // The state changes before the first wait, so leaving during the pour loses only the animation,
  // and the next OnShow draws the result.
  const bool up = TreeManager::Instance().PopWater();
  const Ref<Skeleton> can = co_await SkeletalAnimManager::Instance().CreateAnimation(
      std::string(TreeConfig::TreeWaterAni), go_effect, go_waterPos->WorldPosition());
  const Seconds pouring = can->Play("show").Duration();
  RunWhileShown(ShowProcessAni(up));
  RunWhileShown(PlayWaterSound());
  co_await Delay(pouring);
  // The growth is started, not awaited, so _isPlay falls while the tree is still moving, and
  // another tap may cut it short and pour again.
  _growth.Start(up ? DealUp() : DealNoUp());
  _isPlay = false;
}

Task<> UITree::ShowProcessAni(bool up) {
  co_await Delay(kBarDelay);
  // After a stage is gained, GetProgress already measures the new one, and the bar would run
  // backwards, say from 80 to 5. It fills to 100 instead, and UpdateLayer in DealUp sets it to the
  // new stage's share.
  const int end = up ? 100 : GetProgress().percent;
  txt_remainWaterTime->SetActive(false);
  // Rounding up makes the text and the width step in whole percents, so 40.2 shows as 41.
  const auto show = [this](double percent) { ShowPercent(static_cast<int>(std::ceil(percent))); };
  img_process->TweenValue(_process, end, kBarDuration, show).SetEase(Ease::Linear);
  _process = end;
}

Task<> UITree::DealUp() {
  // A period that ended during the pour has left a sprout, which has no stage to grow from.
  const int stage = GetStage();
  // PopWater has already raised the level, so the clip leads from the stage before to the present
  // one: at stage 3 it is show2_3.
  if (stage > 1) co_await Delay(sp_tree->Play(fmt::format("show{0}_{1}", stage - 1, stage)).Duration());
  UpdateLayer();
}

Task<> UITree::DealNoUp() {
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_TreeBuff);
  // At stage 3 this plays show3_water once; UpdateLayer then puts the tree back into its loop.
  co_await Delay(sp_tree->Play(fmt::format("show{0}_water", GetStage())).Duration());
  UpdateLayer();
}

}  // namespace tavinore
