/*
 * Drops in a notice that the period is over, and on its button or the back key leads the player
 * out to the right screen. Both ways go through OnBtnBack, which ignores them while _playing is
 * set.
 */
#include "tree/ui/UITreeExpired.h"

#include "app/flow/SceneManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "framework/ui/UIManager.h"
#include "tree/game/TreeGameCacheManager.h"
#include "tree/screen/UITreeGame.h"

namespace tavinore {
namespace {

constexpr int kContentText = 100139;

constexpr Seconds kDrop = 500ms;
constexpr Seconds kButtonPop = 200ms;

}  // namespace

UITreeExpired::UITreeExpired()
    : UIBase(UILayer::Top, "Assets/AssetPackage/Game/Tree/TreeExpired/UI/TreeExpiredView.prefab") {}

void UITreeExpired::InitFindChildren() {
  Bind(go_startPos, "@go_startPos");
  Bind(go_root, "@go_root");
  Bind(img_ok, "@go_root/@img_ok");
  Bind(txt_ok, "@go_root/@img_ok/@txt_ok");
  Bind(go_conent, "@go_conent");
  Bind(txt_content, "@go_conent/@txt_content");
}

void UITreeExpired::OnInit() {
  PressButton::Bind(img_ok, txt_ok, PressButton::kGreenSmall, [this] { OnBtnBack(); });
}

void UITreeExpired::OnShow() {
  RunWhileShown(InitLayer());
}

void UITreeExpired::RefreshText() {
  txt_ok->SetText(Localized(CommonText::kOk));
  txt_content->SetText(Localized(kContentText));
}

Task<> UITreeExpired::InitLayer() {
  _playing = true;
  img_ok->SetActive(false);
  // The text panel falls from the start marker to the root's position, and OutBack carries it
  // slightly past before it settles.
  go_conent->Move(go_root->WorldPosition(), kDrop).From(go_startPos->WorldPosition()).SetEase(Ease::OutBack);
  co_await Delay(kDrop);
  img_ok->SetActive(true);
  img_ok->Scale(1, kButtonPop).From(0);
  // Cleared as the button begins to grow, so a tap during its 200 ms pop already counts.
  _playing = false;
}

Task<> UITreeExpired::OnBtnBack() {
  if (_playing) co_return;
  SceneManager& scenes = SceneManager::Instance();
  // A game that was loading when the period ended has come up under the notice.
  const bool isGame = _isGame || UIManager::Instance().IsViewShow<UITreeGame>();
  // From a game the way leads back to the tree screen, and from the tree screen to home.
  co_await (isGame ? scenes.GameToTree(GameMode::Tree) : scenes.TreeToHome());
  // The game's data is cleared only once the change of screen has finished, and the notice hides
  // last, so it stays up throughout.
  TreeGameCacheManager::Instance().ClearGameData();
  OnHideSelf();
}

}  // namespace tavinore
