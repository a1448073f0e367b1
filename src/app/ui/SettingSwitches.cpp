/*
 * Drives the switches from one constant table that holds the nodes, sprites and accessors of each.
 * The constructor binds a press handler for every entry, and a tap stores the opposite value and
 * redraws. No value is cached here: each drawing asks the manager that owns it.
 */
#include "app/ui/SettingSwitches.h"

#include <array>

#include "app/saved/CacheManager.h"
#include "app/ui/PressButton.h"
#include "framework/audio/AudioManager.h"
#include "services/ThirdManager.h"

namespace tavinore {

namespace {

struct Switch {
  std::string_view button;
  std::string_view icon;
  std::string_view iconOn;
  std::string_view iconOff;
  int (*value)();
  void (*store)(int value);

  PressButton::Look Look() const {
    // Only 1 counts as on; any other value gets the second pair of sprites.
    if (value() == 1) return {SetConfig::Btn_Enable, SetConfig::Btn_UnEnable, SetConfig::kSink};
    return {SetConfig::Btn_Enable_2, SetConfig::Btn_UnEnable_2, SetConfig::kSink};
  }
};

constexpr std::array kSwitches{
    Switch{"@img_musicBtn", "@img_music", SetConfig::Music_Enable, SetConfig::Music_UnEnable,
           [] { return AudioManager::Instance().MusicVolume(); },
           [](int value) {
             // The save call is handed no value, so the new one has to be set before it.
             AudioManager::Instance().SetMusicVolume(value);
             CacheManager::Instance().SaveMusic();
           }},
    Switch{"@img_effectBtn", "@img_effect", SetConfig::Effect_Enable, SetConfig::Effect_UnEnable,
           [] { return AudioManager::Instance().EffectVolume(); },
           [](int value) {
             AudioManager::Instance().SetEffectVolume(value);
             CacheManager::Instance().SaveEffect();
           }},
    Switch{"@img_sharkBtn", "@img_shark", SetConfig::Shark_Enable, SetConfig::Shark_UnEnable,
           [] { return ThirdManager::Instance().Shark(); },
           [](int value) {
             ThirdManager::Instance().SetShark(value);
             CacheManager::Instance().SaveShark();
           }},
};

}  // namespace

SettingSwitches::SettingSwitches(Ref<Node> root) : CompBase(std::move(root)) {
  for (const Switch& setting : kSwitches) {
    // The reference to the entry stays valid because the table has static storage; the captured
    // this requires the object to outlive the button's handlers.
    PressButton::Bind(
        Find<Image>(setting.button), Find(setting.icon), [&setting] { return setting.Look(); },
        [this, &setting] {
          setting.store(1 - setting.value());
          UpdateBtns();
        });
  }
}

void SettingSwitches::UpdateBtns() const {
  for (const Switch& setting : kSwitches) {
    // Binding draws only the button's sprite, so the icon gets its on or off sprite here.
    Find<Image>(setting.button)->SetSprite(setting.Look().released);
    Find<Image>(setting.icon)->SetNativeSprite(setting.value() == 1 ? setting.iconOn : setting.iconOff);
  }
}

}  // namespace tavinore
