/*
 * Lets the player pick a number of stars, shows a matching text and emoji, and sends the choice
 * on. OnShow clears the last choice and plays a wave over the stars, which take taps only once it
 * has ended. ChooseStars then animates a tap, stores the count in _star and calls ShowMood, which
 * draws everything that depends on it and unlocks the submit button. Submit reads _star, waits for
 * the review flow or the feedback dialog, logs the rating and hides the dialog.
 */
#include "play/rating/UIStar.h"

#include <fmt/core.h>

#include <array>

#include "app/language/LanguageManager.h"
#include "app/saved/CacheManager.h"
#include "app/ui/PressButton.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/dialogs/UIFeedBack.h"
#include "services/effects/EffectHelperManager.h"
#include "services/online/GameServiceManager.h"
#include "services/online/PointEnum.h"
#include "services/online/PointManager.h"

namespace tavinore {
namespace {

struct StarConfig {
  static constexpr std::string_view Star_Full_Img = "Assets/AssetPackage/Game/Star/Image/hp_dz.png";
  static constexpr std::string_view Star_Not_Full_Img = "Assets/AssetPackage/Game/Star/Image/hp_dz3.png";
};

constexpr int kStars = 5;

constexpr int kQuestionText = 100007;
constexpr int kPoorText = 100010;
constexpr int kFairText = 100005;
constexpr int kGreatText = 100011;

constexpr int kIntroDelayFrames = 10;
constexpr int kIntroStepFrames = 5;
constexpr int kChoiceStepFrames = 3;
constexpr Seconds kPop = 250ms;
constexpr float kPopFrom = 0.7F;

// How the dialog answers each number of stars, from none to five.
struct Mood {
  int text;
  int emoji;
  std::string_view event;
};
// Indexed by the number of stars, so the order matters. Three stars, for example, give kFairText,
// emoji 3 and the low rating event. The entry for zero has no event, and Submit returns before it
// could log one.
constexpr std::array<Mood, kStars + 1> kMoods{{
    {kQuestionText, 0, {}},
    {kPoorText, 2, PointEnum::Rating_Stars_Low},
    {kPoorText, 2, PointEnum::Rating_Stars_Low},
    {kFairText, 3, PointEnum::Rating_Stars_Low},
    {kGreatText, 4, PointEnum::Rating_Stars_4},
    {kGreatText, 5, PointEnum::Rating_Stars_5},
}};

// Grows the node from 0.7 of its size to full size; OutBack carries it a little past 1 before it
// settles.
void Pop(const Ref<Node>& node) {
  node->Scale(1, kPop).From(kPopFrom).SetEase(Ease::OutBack);
}

}  // namespace

UIStar::UIStar() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Star/UI/StarView.prefab") {}

void UIStar::InitFindChildren() {
  Bind(btn_close, "root/@btn_close");
  Bind(img_emoji, "root/@img_emoji");
  Bind(img_star, "root/@img_star");
  Bind(go_icons, "root/@img_star/@go_icons");
  Bind(img_icon, "root/@img_star/@img_icon");
  Bind(img_icon2, "root/@img_star/@img_icon2");
  Bind(txt_txt1, "root/@txt_txt1");
  Bind(txt_txt2, "root/@txt_txt2");
  Bind(txt_txt3, "root/@txt_txt3");
  Bind(go_stars, "root/@go_stars");
}

void UIStar::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnBtnClose(); });
  PressButton::Bind(img_star, go_icons, PressButton::kGreen, [this] { Submit(); });
  // Stars are numbered from 1 but the child nodes from 0, here as in SetStar. The number is
  // captured by value, so each handler keeps its own.
  for (int number = 1; number <= kStars; ++number) {
    GuiExtension::AddClickEvent(go_stars->Child(number - 1),
                                [this, number] { RunWhileShown(ChooseStars(number)); });
  }
}

void UIStar::OnShow() {
  // A choice that was cut short leaves _playing set, and ChooseStars would then ignore every tap
  // of the new showing.
  _playing = _submitting = false;
  _star = 0;
  for (int number = 1; number <= kStars; ++number) SetStar(number, false);
  ShowMood();
  RunWhileShown(PlayIntro());
  PointManager::Instance().LogEvent(PointEnum::Rating_Popup);
}

void UIStar::RefreshText() {
  txt_txt1->SetText(Localized(kMoods.at(_star).text));
  txt_txt2->SetText(Localized(kPoorText));
  txt_txt3->SetText(Localized(kGreatText));
}

// Lights the stars from first to last and puts them out in reverse. With 10 frames of delay, 25
// for lighting, 5 of pause and 25 for putting out, the stars accept taps after 65 frames.
Task<> UIStar::PlayIntro() {
  // From the first frame: the wave would put out the stars of a choice made before it.
  EnableStars(false);
  co_await DelayFrame(kIntroDelayFrames);
  for (int number = 1; number <= kStars; ++number) {
    SetStar(number, true);
    co_await DelayFrame(kIntroStepFrames);
  }
  co_await DelayFrame(kIntroStepFrames);
  for (int number = kStars; number >= 1; --number) {
    SetStar(number, false);
    co_await DelayFrame(kIntroStepFrames);
  }
  EnableStars(true);
}

Task<> UIStar::ChooseStars(int count) {
  // A tap during a running animation is dropped, not queued.
  if (std::exchange(_playing, true)) co_return;
  if (_star < count) {
    // Only the added stars change: going from two to four lights the third and the fourth.
    for (int number = _star + 1; number <= count; ++number) {
      SetStar(number, true);
      co_await DelayFrame(kChoiceStepFrames);
    }
  } else {
    // Runs over all the stars from the last one down. Going from four to two puts out 5, 4 and 3,
    // then sets 2 and 1 lit again, which makes them pop. Tapping the present count takes this path
    // too.
    for (int number = kStars; number >= 1; --number) {
      SetStar(number, number <= count);
      co_await DelayFrame(kChoiceStepFrames);
    }
  }
  // Stored only after the animation, so a submit pressed meanwhile still sends the previous count.
  _star = count;
  _playing = false;
  ShowMood();
  Pop(img_emoji);
}

void UIStar::SetStar(int number, bool lit) {
  const Ref<Image> star = go_stars->Child(number - 1).As<Image>();
  // A lit third star uses hp_xx3.png, an unlit one hp_xx3_2.png.
  star->SetNativeSprite(
      fmt::format("Assets/AssetPackage/Game/Star/Image/hp_xx{0}{1}.png", number, lit ? "" : "_2"));
  if (lit) Pop(star);
}

void UIStar::EnableStars(bool enabled) {
  for (const Ref<Node>& star : go_stars->Children()) star->SetInteractable(enabled);
}

// Reads _star, so it must be called after each change of it. While it is zero the submit button is
// gray and takes no touches.
void UIStar::ShowMood() {
  const bool chosen = _star > 0;
  RefreshText();
  img_emoji->SetNativeSprite(
      fmt::format("Assets/AssetPackage/Game/Star/Image/hp_bq{}.png", kMoods.at(_star).emoji));
  img_icon->SetNativeSprite(_star == kStars ? StarConfig::Star_Full_Img : StarConfig::Star_Not_Full_Img);
  img_icon->SetActive(chosen);
  img_icon2->SetActive(!chosen);
  txt_txt2->SetActive(!chosen);
  img_star->SetTouchable(chosen);
  EffectHelperManager::SetUIGray(img_star, !chosen);
}

// It outlives the dialog: five stars count even if the player closes it during the review flow.
Task<> UIStar::Submit() {
  // Copied because _star may change during the waits below, for instance when OnShow resets it.
  // _submitting stays set until the next OnShow, so a second press does nothing.
  const int stars = _star;
  if (stars == 0 || std::exchange(_submitting, true)) co_return;
  if (stars < kStars) {
    co_await UIManager::Instance().ShowUI<UIFeedBack>(stars);
  } else {
    co_await GameServiceManager::Instance().StarGame();
    CacheManager::Instance().SaveStarExist(1);
  }
  PointManager::Instance().LogEvent(kMoods.at(stars).event);
  OnHideSelf();
}

void UIStar::OnBtnClose() {
  PointManager::Instance().LogEvent(PointEnum::Rating_Cancel);
  OnHideSelf();
}

}  // namespace tavinore
