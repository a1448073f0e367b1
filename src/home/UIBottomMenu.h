#pragma once

#include <map>

#include "app/GameEvents.h"
#include "framework/ui/UIBase.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The bar under the home screen. Home, tasks and store are tabs, whose pages change behind a closing door;
// the rank button opens the leaderboard. Other screens switch tabs through Convert_Home_Page.
class UIBottomMenu : public UIBase {
 public:
  UIBottomMenu();

  void Back() override;

  // Marks the tab as the chosen one, without touching the pages.
  void UpdateLayer(HomeType type);
  bool IsSelected(HomeType type) const { return _type == type; }

 private:
  struct Tab {
    Ref<Image> button;
    Ref<Text> label;
    std::string_view selected;
    std::string_view notSelected;
  };

  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void RefreshText() override;

  void OnConvertHomePage(HomeType type);
  Task<> SwitchTab(HomeType type);
  void DrawTab(HomeType type, bool selected);
  void OnUpdateTaskInfo();

  Ref<Node> go_bottomBtns;
  Ref<Image> btn_home;
  Ref<Text> txt_home;
  Ref<Image> btn_rank;
  Ref<Text> txt_rank;
  Ref<Image> btn_task;
  Ref<Text> txt_task;
  Ref<Node> img_taskDot;
  Ref<Image> btn_shop;
  Ref<Text> txt_shop;
  Ref<Skeleton> sp_door;
  Ref<Skeleton> sp_floor;

  std::map<HomeType, Tab> _tabs;
  HomeType _type = HomeType::Null;
  HomeType _lastType = HomeType::Null;  // Null when the last switch chose the same tab again.
  bool _isPlay = false;                 // The door is closing.
};

}  // namespace tavinore
