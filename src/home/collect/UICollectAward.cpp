/*
 * Awards and presents the trophy named by a row of the ladder table. SetParams has to supply the
 * row before the dialog is shown, because OnShow takes the trophy's id from it and gives the
 * trophy at once. The claim button therefore only closes the dialog.
 */
#include "home/collect/UICollectAward.h"

#include "app/config/ConfigManager.h"
#include "app/config/GameConfig.h"
#include "app/config/MusicConfig.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "app/utils/Require.h"
#include "app/utils/StringUtils.h"
#include "app/utils/TimeUtils.h"
#include "framework/audio/AudioManager.h"
#include "home/collect/CollectManager.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100255;

}  // namespace

UICollectAward::UICollectAward()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Award/UI/CollectAwardView.prefab") {}

void UICollectAward::InitFindChildren() {
  Bind(btn_mask, "@btn_mask");
  Bind(txt_title, "root/@txt_title");
  Bind(img_icon, "root/@img_icon");
  Bind(txt_desc, "root/@txt_desc");
  Bind(img_get, "root/@img_get");
  Bind(txt_get, "root/@txt_get");
}

void UICollectAward::OnInit() {
  PressButton::Bind(img_get, txt_get, PressButton::kGreen, [this] { OnHideSelf(); });
}

void UICollectAward::OnShow() {
  Require(_conf, "no level of the ladder was given");
  const int collectId = StringExtension::GetFirstId(_conf->collectAward);
  CollectManager::Instance().AddCollect(collectId, TimeUtils::GetTimeSeconds());
  // The row can be dereferenced without a check only because AddCollect, called first, throws for
  // an id that the table lacks. Keep that order.
  img_icon->SetNativeSprite(CollectSpritePath(*ConfigManager::Instance().GetCollectConfigById(collectId)));
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_GetAward);
}

void UICollectAward::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_get->SetText(Localized(CommonText::kClaim));
  // Without a row there is no description to look up, so a refresh before SetParams leaves that
  // text alone.
  if (_conf) txt_desc->SetText(Localized(_conf->descId));
}

}  // namespace tavinore
