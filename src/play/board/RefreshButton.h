#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// The button that spends a refresh prop on three new groups, a few times a game.
class RefreshButton : public BoardPart {
 public:
  explicit RefreshButton(BoardScreen& screen);

  // Redraws the look and the count. Only the danger warning passes true; anything else that redraws the
  // button shows it out of danger, though a pulse that has begun goes on.
  void UpdateRefreshBtn(bool isDanger) {
    _danger = isDanger;
    ShowLook(false);
  }
  // It pulses to offer itself when the move being aimed would end the game. The look is UpdateRefreshBtn's.
  void ShowDanger(bool danger);
  // A refresh prop has been spent.
  void OnUseRefresh();
  void HideTip() { go_refreshTip->SetActive(false); }

  // The refresh lesson shows the button above its mask.
  void LendTo(const Ref<Node>& parent) { go_refresh->SetParent(parent); }
  void TakeBack();

 private:
  void ShowLook(bool pressed);
  void OnBtnRefresh();

  bool _danger = false;
  Ref<Node> go_refreshPoint = Find("@go_refreshPoint");
  Ref<Node> go_refresh = Find("@go_refresh");
  Ref<Image> img_refresh = Find<Image>("@img_refresh");
  Ref<Text> txt_refreshCnt = Find<Text>("@txt_refreshCnt");
  Ref<Node> go_refreshTip = Find("@go_refreshTip");
};

}  // namespace tavinore
