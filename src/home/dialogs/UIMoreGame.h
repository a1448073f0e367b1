#pragma once

#include <vector>

#include "app/config/StartupConfig.h"
#include "app/ui/ListSource.h"
#include "framework/ui/CompBase.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

struct MoreGameConfig {
  static constexpr std::string_view IconFolder = "Assets/AssetPackage/Game/MoreGame/Image/";
  static constexpr std::string_view Btn_Normal = "Assets/AssetPackage/Game/MoreGame/Image/gdyx_anniu1.png";
  static constexpr std::string_view Btn_Press = "Assets/AssetPackage/Game/MoreGame/Image/gdyx_anniu2.png";
};

// One game of the list, with the button that opens its store page.
class UIGameItem : public CompBase {
 public:
  explicit UIGameItem(Ref<Node> root);

  void SetData(const gameconf::GameListDefine& conf);

 private:
  Ref<Text> txt_name = Find<Text>("@img_bg/@txt_name");
  Ref<Text> txt_content = Find<Text>("@img_bg/@txt_content");
  Ref<Image> img_icon = Find<Image>("@img_bg/@img_icon");
  Ref<Image> img_download = Find<Image>("@img_bg/@img_download");
  Ref<Text> txt_download = img_download->Find<Text>("@txt_download");

  gameconf::GameListDefine _conf;
};

using ScrollerGame = ListSource<UIGameItem>;

// Lists the other games of GameExConf.json, or says that there are none yet.
class UIMoreGame : public UIBase {
 public:
  UIMoreGame();

  // Shows these in the order of their `sort`, from the top.
  void SetGames(std::vector<gameconf::GameListDefine> games);

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  Task<> LoadGames();

  Ref<Text> txt_title;
  Ref<Node> btn_close;
  Ref<ScrollList> es_gameList;
  Ref<Node> go_item;
  Ref<Node> go_empty;
  Ref<Text> txt_empty;

  ScrollerGame _scroll;
  std::vector<gameconf::GameListDefine> gameList;
};

}  // namespace tavinore
