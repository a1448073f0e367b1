/*
 * Shows a hand from TreeCardManager and reports back the position that the player picked. OnInit
 * builds one card item per child of the view, and InitCard then fills as many as the hand needs
 * and hides the rest. InitCard runs on each show and again after a rewarded ad. The selection is a
 * position in the hand, shared by the taps, the marks and the confirm button.
 */
#include "tree/cards/UIGameMagicTime.h"

#include "app/config/MusicConfig.h"
#include "app/language/LanguageManager.h"
#include "framework/audio/AudioManager.h"
#include "services/online/PointEnum.h"
#include "services/online/PointManager.h"
#include "tree/game/TreeCardManager.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100143;
constexpr int kTipText = 100144;
constexpr int kChooseText = 100145;
constexpr int kNewHandText = 100146;

// The mask is nearly opaque behind the cards and faint while the player looks at the board.
constexpr float kMaskAlpha = 0.9F;
constexpr float kFaintMaskAlpha = 0.2F;

}  // namespace

UIGameMagicTime::UIGameMagicTime()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/GameMagicTime/UI/GameMagicTimeView.prefab") {}

void UIGameMagicTime::InitFindChildren() {
  Bind(btn_mask, "@btn_mask");
  Bind(go_root, "root/@go_root");
  Bind(go_cards, "root/@go_root/@go_cards");
  Bind(img_choose, "root/@go_root/@img_choose");
  Bind(txt_choose, "root/@go_root/@txt_choose");
  Bind(img_refresh, "root/@go_root/@img_refresh");
  Bind(go_refresh, "root/@go_root/@go_refresh");
  Bind(txt_refresh, "root/@go_root/@txt_refresh");
  Bind(txt_magic, "root/@go_root/@txt_magic");
  Bind(txt_tip, "root/@go_root/@txt_tip");
  Bind(img_eye, "@img_eye");
}

void UIGameMagicTime::OnInit() {
  for (int index = 0; index < go_cards->ChildCount(); ++index) {
    // The captured index is the item's place among the children, which is also the card's position
    // in the hand.
    _cardList.emplace_back(go_cards->Child(index), [this, index] { SelectCard(index); });
  }
  InitEyeListener();
  PressButton::Bind(img_choose, txt_choose, PressButton::kYellow304, [this] { OnBtnChoose(); });
  _video.Bind(img_refresh, go_refresh, PressButton::kGreen304, [this] { OnBtnRefresh(); });
}

void UIGameMagicTime::InitEyeListener() {
  img_eye->SetPointerHandlers({.down = [this](const PointerEvent&) { LookAtBoard(true); },
                               .up = [this](const PointerEvent&) { LookAtBoard(false); }});
}

void UIGameMagicTime::OnShow() {
  // Cleared before InitCard, which would otherwise carry the mark over from the last time the
  // dialog was open.
  _selectIndex.reset();
  // Restores the normal view, in case the dialog was last hidden in the middle of a look at the
  // board.
  LookAtBoard(false);
  InitCard();
}

void UIGameMagicTime::RefreshText() {
  txt_magic->SetText(Localized(kTitleText));
  txt_tip->SetText(Localized(kTipText));
  txt_choose->SetText(Localized(kChooseText));
  txt_refresh->SetText(Localized(kNewHandText));
  for (UIMagicCardItem& card : _cardList) card.RefreshText();
}

void UIGameMagicTime::OnHide() {
  _video.Cancel();
}

void UIGameMagicTime::InitCard() {
  TreeCardManager& cards = TreeCardManager::Instance();
  const std::vector<int>& hand = cards.CreateNewCard();
  // With nothing to choose from, the dialog hides and the choice is skipped. Returning here also
  // keeps the video check and the sound from running for a closed dialog.
  if (hand.empty()) {
    OnHideSelf();
    cards.SkipChoice();
    return;
  }
  for (std::size_t index = 0; index < _cardList.size(); ++index) {
    _cardList[index].Root()->SetActive(index < hand.size());
    if (index < hand.size()) _cardList[index].InitData(hand[index]);
  }
  // A new hand keeps the marked position if it still exists: position 2 survives a hand of three
  // but is dropped for a hand of two. An empty selection compares as less than any size and so is
  // passed on, still empty.
  SelectCard(_selectIndex < std::ssize(hand) ? _selectIndex : std::nullopt);
  _video.CheckVideo();
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_CardShow);
}

void UIGameMagicTime::SelectCard(std::optional<int> index) {
  _selectIndex = index;
  // Every item is refreshed, so the old mark goes as the new one comes. An empty index equals no
  // position and clears all the marks.
  for (int position = 0; UIMagicCardItem & card : _cardList) card.RefreshSelected(position++ == index);
}

void UIGameMagicTime::LookAtBoard(bool looking) {
  go_root->SetActive(!looking);
  btn_mask->SetAlpha(looking ? kFaintMaskAlpha : kMaskAlpha);
  // The eye is made transparent rather than inactive, because its own up handler is what ends the
  // look.
  img_eye->SetAlpha(looking ? 0 : 1);
}

void UIGameMagicTime::OnBtnChoose() {
  // Without a marked card the tap does nothing and the dialog stays.
  if (!_selectIndex) return;
  TreeCardManager::Instance().SelectedCard(*_selectIndex);
  OnHideSelf();
}

void UIGameMagicTime::OnBtnRefresh() {
  PointManager::Instance().LogEvent(PointEnum::RewardAD_Cards_Times);
  // Only a rewarded ad deals again; otherwise the present hand and its mark stay as they are.
  _video.Watch([this](AdOutcome outcome) {
    if (outcome == AdOutcome::Rewarded) InitCard();
  });
}

}  // namespace tavinore
