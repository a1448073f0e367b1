/*
 * Holds the current language, derives a first one from the device locale, and turns a text id into
 * a string. A lookup goes from the id to a row of the text table, then to the column of the wanted
 * language, and last through the filling of the "%s" markers; the shorter forms end in the same
 * lookup. A change of language is announced first and then stored through CacheManager.
 */
#include "app/language/LanguageManager.h"

#include <array>

#include "app/config/ConfigManager.h"
#include "app/saved/CacheManager.h"
#include "app/utils/StringUtils.h"
#include "framework/LogManager.h"
#include "framework/events/EventManager.h"
#include "platform/device/Device.h"

namespace tavinore {
namespace {

// Chinese counts only where the locale tells the script.
constexpr auto kLocales = std::to_array<std::pair<std::string_view, Language>>({
    {"ar", Language::ArAE},      {"zh_CN", Language::ZhCN},   {"zh_SG", Language::ZhCN},
    {"zh_Hans", Language::ZhCN}, {"zh_TW", Language::ZhTC},   {"zh_HK", Language::ZhTC},
    {"zh_MO", Language::ZhTC},   {"zh_Hant", Language::ZhTC}, {"nl", Language::Dutch},
    {"fi", Language::Finnish},   {"fr", Language::French},    {"de", Language::German},
    {"id", Language::Ina},       {"it", Language::Italian},   {"ja", Language::Jp},
    {"ko", Language::Korea},     {"pl", Language::Polish},    {"pt", Language::Brasil},
    {"ru", Language::Russian},   {"es", Language::Spanish},   {"th", Language::Thai},
    {"tr", Language::Turkish},   {"vi", Language::VN},
});

// Drops the id, which is the first field of the row, and takes the text at the enum value. The
// fields must therefore keep the order of Language: UsEN is 3 and reads the fourth text. A value
// past the last column throws.
const std::string& Column(const gameconf::LanguageConfDefine& row, Language language) {
  const auto columns =
      std::apply([](int /*id*/, const auto&... text) { return std::array{&text...}; }, row.JsonFields());
  return *columns.at(static_cast<std::size_t>(language));
}

}  // namespace

Language LanguageManager::GetDefaultLanguage() {
  // The added underscore lets a name match whole parts only: "fi_FI" becomes "fi_FI_" and matches
  // "fi_", while "fil_PH" does not. A bare "zh" matches no entry and gives English.
  const std::string locale = Device::Locale() + "_";
  for (const auto& [name, language] : kLocales) {
    if (locale.starts_with(std::string(name) + "_")) return language;
  }
  return Language::UsEN;
}

void LanguageManager::SetLanguageId(Language language) {
  // Set before the event, so that listeners who fetch texts during it get the new language.
  // Choosing the same language again still sends and saves.
  _language = language;
  ChangeLanguage();
}

void LanguageManager::ChangeLanguage() {
  EventManager::Instance().DispatchEvent(Events::Language_Change);
  CacheManager::Instance().SaveLanguage();
}

std::string LanguageManager::GetLanguageTextById(int id, Language language,
                                                 const std::vector<std::string>& paras) const {
  const gameconf::LanguageConfDefine* row = ConfigManager::Instance().GetLanguageTextById(id);
  if (!row) {
    LogManager::Instance().Fault(fmt::format("there is no text {}", id));
    return std::to_string(id);
  }
  const std::string& text = Column(*row, language);
  return StringExtension::FormatReplaceString(text.empty() ? row->UsEN : text, "%s", paras);
}

std::string LanguageManager::GetLanguageTextById(int id, const std::vector<std::string>& paras) const {
  return GetLanguageTextById(id, _language, paras);
}

std::string LanguageManager::GetLanguageTextByIdWithLanguage(int id, Language language) const {
  return GetLanguageTextById(id, language, {});
}

}  // namespace tavinore
