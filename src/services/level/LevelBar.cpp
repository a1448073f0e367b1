/*
 * Draws the level badge from what LevelManager and PlayerInfoManager hold. The constructor
 * registers its event handlers under this object, and the destructor removes them by the same key,
 * since they capture it. _shownLevel is a copy taken in UpdateLevel, so a language change repeats
 * the level on display and does not give away a gain that is still to be played.
 */
#include "services/level/LevelBar.h"

#include "app/GameEvents.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/profile/UIPlayerInfo.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "services/level/LevelManager.h"

namespace tavinore {

namespace {

constexpr int kLevelText = 100033;
constexpr float kFlashAlpha = 0.5F;
constexpr Seconds kFlashTime = 100ms;

}  // namespace

LevelBar::LevelBar(Ref<Node> root) : CompBase(std::move(root)) {
  GuiExtension::AddClickEvent(btn_head, [] { UIManager::Instance().ShowUI<UIPlayerInfo>(); });
  EventManager::Instance().RegisterHandler(Events::Update_PlayerInfo, this, [this] { UpdateHead(); });
  EventManager::Instance().RegisterHandler(Events::Language_Change, this, [this] { UpdateText(); });
}

LevelBar::~LevelBar() {
  EventManager::Instance().UnRegisterHandler(this);
}

void LevelBar::UpdateLevel() {
  // A resize that is still running would overwrite the size set next.
  img_levelProcess->KillTweens();
  img_levelProcess->SetSize(BarSize(LevelManager::Instance().GetLevelProcess()));
  _shownLevel = LevelManager::Instance().GetNowLevel();
  UpdateText();
  UpdateHead();
}

Task<> LevelBar::LevelProcessUpdate(bool up, Seconds time) {
  // The experience must be applied before this call. After a level-up the bar fills to 1, and
  // UpdateLevel then sets the new level's share.
  img_levelProcess->Resize(BarSize(up ? 1 : LevelManager::Instance().GetLevelProcess()), time)
      .SetEase(Ease::Linear);
  co_await Delay(time);
  UpdateLevel();
}

void LevelBar::Flash(Seconds delay) {
  // The ring fades up to half alpha in 100 ms and is then cut to 0. The callback holds the ring
  // itself, so it does not need the bar.
  img_liang->FadeColor(kFlashAlpha, kFlashTime)
      .From(0)
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnComplete([ring = img_liang] { ColorExtension::SetAlpha(ring, 0); });
}

void LevelBar::UpdateHead() {
  btn_head->SetSprite(HeadSpritePath(PlayerInfoManager::Instance().GetHead()));
}

void LevelBar::UpdateText() {
  txt_level->SetText(Localized(kLevelText, _shownLevel));
}

}  // namespace tavinore
