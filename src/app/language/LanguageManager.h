#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "framework/BaseInstance.h"

namespace tavinore {

// The names are also the columns of the text table, and the values are saved.
// clang-format off
enum class Language {
  ArAE, ZhCN, ZhTC, UsEN, Spanish, Jp, Korea, Brasil, French, Turkish,
  Ina, German, Italian, VN, Russian, Finnish, Polish, Dutch, Thai, MAS,
};
// clang-format on
inline constexpr int kLanguageCount = static_cast<int>(Language::MAS) + 1;

// The current language and its texts. Texts stay in logical order: Arabic is joined and ordered when it is
// drawn.
class LanguageManager : public BaseInstance<LanguageManager> {
 public:
  static Language GetDefaultLanguage();

  Language LanguageId() const { return _language; }
  // Every screen sets its texts again, and the choice is saved.
  void SetLanguageId(Language language);

  // A missing translation falls back to English. A missing id is a fault, and shows as its number.
  std::string GetLanguageTextById(int id, Language language, const std::vector<std::string>& paras) const;
  std::string GetLanguageTextById(int id, const std::vector<std::string>& paras = {}) const;
  std::string GetLanguageTextByIdWithLanguage(int id, Language language) const;

 private:
  void ChangeLanguage();

  Language _language = Language::ZhCN;
};

// The text of that id in the current language, with numbers or texts for its "%s" markers.
template <class... Params>
std::string Localized(int id, const Params&... paras) {
  [[maybe_unused]] const auto asText = []<class T>(const T& para) {
    if constexpr (std::is_integral_v<T>) {
      return std::to_string(para);
    } else {
      return std::string(para);
    }
  };
  return LanguageManager::Instance().GetLanguageTextById(id, std::vector<std::string>{asText(paras)...});
}

}  // namespace tavinore
