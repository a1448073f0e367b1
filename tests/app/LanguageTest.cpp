/*
 * Checks which language a device locale leads to and what a text lookup returns when the chosen
 * language has no entry, using the game that the fixture has already started.
 */
#include "app/config/ConfigManager.h"
#include "app/language/LanguageManager.h"
#include "platform/device/Device.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

using LanguageTest = StartedGameTest;

TEST_F(LanguageTest, TheDevicesLocaleChoosesTheFirstLanguage) {
  using enum Language;
  // A region or script after the zh decides which Chinese is meant, so a bare "zh" gives English,
  // as do locales without a match and an empty one.
  for (const auto& [locale, language] : std::to_array<std::pair<const char*, Language>>({
           {"pt_PT", Brasil},
           {"ja", Jp},
           {"zh_CN", ZhCN},
           {"zh_Hant_HK", ZhTC},
           {"zh", UsEN},
           {"ms_MY", UsEN},
           {"fil_PH", UsEN},
           {"", UsEN},
       })) {
    Device::Configure({.dataDirectory = data.Path(), .locale = locale, .online = true, .scripted = true});
    EXPECT_EQ(LanguageManager::GetDefaultLanguage(), language) << locale;
  }
}

TEST_F(LanguageTest, ATextFallsBackToEnglishAndThenToItsNumber) {
  constexpr int kLevelText = 100033;
  auto& row =
      const_cast<gameconf::LanguageConfDefine&>(*ConfigManager::Instance().GetLanguageTextById(kLevelText));
  // The row is overwritten in place, so the expected strings don't depend on the wording in the
  // loaded table.
  row.UsEN = "Level %s";
  row.German = "Stufe %s";
  row.Thai.clear();
  LanguageManager::Instance().SetLanguageId(Language::German);
  EXPECT_EQ(Localized(kLevelText, 7), "Stufe 7");
  LanguageManager::Instance().SetLanguageId(Language::Thai);
  EXPECT_EQ(Localized(kLevelText, 7), "Level 7");
  EXPECT_EQ(Localized(999), "999");
  expectedFaults = 1;
}

}  // namespace
}  // namespace tavinore
