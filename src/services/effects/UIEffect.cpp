/*
 * Shows floating tips and coin flights over the other screens. Each request runs as its own task
 * on a view spawned for it and pushed to the pool afterwards, so several can overlap. A count of
 * the running gold animations keeps the gold counter and the touch mask up until the last one
 * ends. The coins move by tweens while OnShowGoldAni waits by the clock, so the two sets of times
 * have to be changed together.
 */
#include "services/effects/UIEffect.h"

#include <algorithm>
#include <limits>

#include "app/GameEvents.h"
#include "app/config/CommonConfig.h"
#include "app/config/MusicConfig.h"
#include "app/profile/PlayerInfoManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/UIManager.h"
#include "services/effects/EffectHelperManager.h"

namespace tavinore {

namespace {

constexpr float kTipRise = 300;
constexpr Seconds kTipTime = 3s;

constexpr Seconds kCoinStagger = 100ms;
constexpr float kCoinOvershoot = 1.5F;
constexpr Seconds kCoinGrow = 300ms;
constexpr Seconds kCoinSettle = 200ms;
constexpr Seconds kCoinFlight = 200ms;

constexpr Seconds kAmountShown = 1000ms;
constexpr Seconds kUntilNewTotal = 400ms;
constexpr Seconds kNewTotalShown = 100ms;

}  // namespace

UIEffect::UIEffect() : UIBase(UILayer::Top, "Assets/AssetPackage/Game/Effect/UI/EffectView.prefab") {}

Wait UIEffect::UntilGoldAniEnds() {
  // The overlay is looked up inside the condition, and a missing one counts as finished, so a
  // waiter is not held up when there is no overlay.
  return WaitUntil([] {
    const UIEffect* overlay = UIManager::Instance().GetUIScript<UIEffect>();
    return !overlay || !overlay->GoldAni();
  });
}

void UIEffect::InitFindChildren() {
  Bind(go_mask, "@go_mask");
  Bind(go_gold, "top/@go_gold");
  Bind(img_gold, "top/@go_gold/@img_gold");
  Bind(txt_gold, "top/@go_gold/@txt_gold");
  Bind(btn_addGold, "top/@go_gold/@btn_addGold");
  Bind(go_tips, "root/@go_tips");
  Bind(go_effect, "@go_effect");
  Bind(go_tip, "@go_tip");
}

void UIEffect::OnShow() {
  ListenWhileShown(Events::Show_Tips, [this](const std::string& tips) { OnShowTips(tips); });
  ListenWhileShown(Events::Show_GetGold_Ani, [this](int add) { OnShowGoldAni(add); });
  // Coins asked for before this layer was up never flew, so the gold that waited for them shows now.
  PlayerInfoManager::Instance().LandGold(std::numeric_limits<int>::max());
}

Task<> UIEffect::OnShowTips(std::string tips) {
  const Ref<Node> tip = ResManager::Instance().Spawn(CommonConfig::TipItemPrefab, go_tips);
  tip->FindFirst<Text>()->SetText(std::move(tips));
  tip->MoveLocalY(kTipRise, kTipTime);
  // A view that played before ended at alpha 0, so the fade has to start from 1 explicitly. The
  // rise takes the same 3 s, so both are over when the view goes to the pool.
  const Tween fade = tip->Fade(0, kTipTime).From(1);
  co_await WaitUntil([fade] { return !fade.IsActive(); });
  PoolManager::Instance().PushObject(CommonConfig::TipItemPrefab, tip);
}

// With a total of 500 and 100 to add, the counter starts at 400 in both cases: if the 100 still
// waits for its coins, the shown gold is 400, and if it was shown at once, the total less the 100
// is 400.
Task<> UIEffect::OnShowGoldAni(int add) {
  PlayerInfoManager& player = PlayerInfoManager::Instance();
  const Ref<Node> effect = ResManager::Instance().Spawn(UIEffectConfig::GoldItem, go_effect);
  const Ref<Text> amount = effect->Find<Text>("@txt_gold");
  // Gold that was shown at once is in the total already; an award's waits for these coins.
  txt_gold->SetNumber(std::min(player.GetShownGold(), player.GetGold() - add));
  amount->SetNumber(add);
  amount->SetActive(true);
  FlyCoins(effect->Find("golds"));
  CountGoldAni(+1);

  co_await Delay(kAmountShown);
  amount->SetActive(false);
  co_await Delay(kUntilNewTotal);
  // LandGold comes first, so that the shown gold read after it includes this amount.
  player.LandGold(add);
  txt_gold->SetNumber(player.GetShownGold());
  co_await Delay(kNewTotalShown);

  PoolManager::Instance().PushObject(UIEffectConfig::GoldItem, effect);
  CountGoldAni(-1);
}

void UIEffect::FlyCoins(const Ref<Node>& golds) {
  const std::vector<Ref<Node>> coins = golds->Children();
  // The first view is a new copy. One from the pool may have been put away with coins in flight.
  if (_coinRestingPlaces.empty()) {
    // The places are recorded once and then used by index for later views, so the coins must keep
    // the same number and order in the prefab.
    for (const Ref<Node>& coin : coins) _coinRestingPlaces.push_back(coin->LocalPosition());
  }
  for (std::size_t i = 0; i < coins.size(); ++i) {
    const Ref<Node>& coin = coins[i];
    // A move that is still running would pull the coin away again after its position is reset.
    coin->KillTweens();
    coin->SetLocalPosition(_coinRestingPlaces[i]);
    // Later siblings start sooner. Of eight coins the last waits 100 ms and the first 800 ms; with
    // 300 ms to grow, 200 ms to settle and 200 ms to fly, the first lands at 1500 ms, just when
    // OnShowGoldAni puts the view away.
    coin->Scale(kCoinOvershoot, kCoinGrow)
        .From(0)
        .Then(1, kCoinSettle)
        .SetDelay(kCoinStagger * static_cast<int>(coins.size() - i))
        .OnComplete([this, coin] {
          coin->Move(img_gold->WorldPosition(), kCoinFlight).OnComplete([this, coin] { LandCoin(coin); });
        });
  }
}

void UIEffect::LandCoin(const Ref<Node>& coin) {
  // The coin shrinks to nothing before it goes back to its place, so the jump is not seen.
  coin->SetLocalScale(0);
  coin->SetLocalPosition(_coinRestingPlaces.at(coin->SiblingIndex()));
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_AddGold);
  EffectHelperManager::Pulse(img_gold);
}

void UIEffect::CountGoldAni(int change) {
  // A count is needed because animations overlap: when the first of two ends, it falls from 2 to 1
  // and the mask stays up.
  _goldAniCount += change;
  go_gold->SetActive(GoldAni());
  go_mask->SetActive(GoldAni());
}

}  // namespace tavinore
