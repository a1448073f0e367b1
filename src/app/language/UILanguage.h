/*
 * Declares a list screen whose rows stand for the Language values. ListSource connects the scroll
 * list with UILanguageItem, a clicked row reports its index back to the screen, and the screen
 * passes it on to LanguageManager.
 */
#pragma once

#include <string_view>

#include "app/ui/ListSource.h"
#include "framework/ui/CompBase.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace tavinore {

struct LanguageConfig {
  static constexpr std::string_view LanguageSelectedBg =
      "Assets/AssetPackage/Game/Language/Image/yuyan_anniu_xz.png";
  static constexpr std::string_view LanguageNotSelectedBg =
      "Assets/AssetPackage/Game/Language/Image/yuyan_di.png";
  static constexpr std::string_view LanguageSelectedBtnBg =
      "Assets/AssetPackage/Game/Language/Image/yuyan_xz1.png";
  static constexpr std::string_view LanguageNotSelectedBtnBg =
      "Assets/AssetPackage/Game/Language/Image/yuyan_xz2.png";
};

// The row of one language, named in that language.
class UILanguageItem : public CompBase {
 public:
  using CompBase::CompBase;

  // Sets every part of the look for both cases, because the same row is filled again when the
  // choice moves. onSelect is called without the index, so the caller has to bind it.
  void SetData(int index, std::function<void()> onSelect);

 private:
  // These are looked up while the row is constructed, once CompBase is ready. The other four lie
  // below @img_bg in the prefab, so renaming that node breaks their paths too.
  Ref<Image> img_bg = Find<Image>("@img_bg");
  Ref<Text> txt_name = Find<Text>("@img_bg/@txt_name");
  Ref<Image> img_btn = Find<Image>("@img_bg/@img_btn");
  Ref<Node> img_selected = Find("@img_bg/@img_selected");
  Ref<Image> img_icon = Find<Image>("@img_bg/@img_icon");
};

using ScrollerLanguage = ListSource<UILanguageItem>;

// The language picker. A choice takes effect at once, and the screen stays open.
class UILanguage : public UIBase {
 public:
  UILanguage();

 private:
  // Has to run before OnInit, which already uses btn_close, es_language and go_item.
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  void OnBtnSelect(int index);

  ScrollerLanguage _scrollerLanguage;

  Ref<Node> btn_mask;
  Ref<Text> txt_title;
  Ref<Node> btn_close;
  Ref<ScrollList> es_language;
  Ref<Node> go_item;
};

}  // namespace tavinore
