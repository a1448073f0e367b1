#pragma once

#include <functional>

#include "framework/ui/CompBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

struct TaskItem;

// One task in the list: its progress, and the button that claims it.
class UITaskItem final : public CompBase {
 public:
  // Takes the world position of the claimed task's energy.
  using ClaimHandler = std::function<void(Vec2)>;

  explicit UITaskItem(Ref<Node> root);

  void SetData(const TaskItem& task, ClaimHandler onClaimed);

 private:
  void OnBtnGet();

  int _taskId = 0;
  ClaimHandler _onClaimed;

  Ref<Node> go_normal = Find("@go_normal");
  Ref<Node> go_award = Find("@go_award");
  Ref<Image> img_icon = Find<Image>("@img_icon");
  Ref<Text> txt_conent = Find<Text>("@txt_conent");
  Ref<Image> img_process = Find<Image>("@img_process");
  Ref<Text> txt_process = Find<Text>("@txt_process");
  Ref<Node> go_complete = Find("@go_complete");
  Ref<Node> go_doing = Find("@go_doing");
  Ref<Text> txt_rate = Find<Text>("@txt_rate");
  Ref<Node> go_get = Find("@go_get");
  Ref<Image> img_claim = Find<Image>("@img_claim");
  Ref<Text> txt_claim = Find<Text>("@txt_claim");
  Ref<Node> go_smallTarget = Find("@go_smallTarget");
  Ref<Text> txt_rate2 = Find<Text>("@txt_rate2");
};

}  // namespace tavinore
