/*
 * Draws one task in the list and passes on its claim. SetData fills the cell from the task and its
 * config row, and may run again whenever the list refreshes. A press on the button asks
 * TaskManager to claim the task, and only on success is the page's handler called to start the
 * animation.
 */
#include "home/task/UITaskItem.h"

#include <fmt/core.h>

#include "app/config/ConfigManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "home/task/TaskConfig.h"
#include "home/task/TaskManager.h"

namespace tavinore {
namespace {

constexpr int kRefreshNameText = 100158;
constexpr int kBombNameText = 100159;

constexpr Vec2 kFullBar{370, 28};
constexpr PressButton::Look kClaimLook{TaskConfig::Award_Btn_NoEnable, TaskConfig::Award_Btn_Enable, 5};

std::string PropName(int propid) {
  if (propid == PropId::RefreshPropId) return Localized(kRefreshNameText);
  return propid == PropId::BooomPropId ? Localized(kBombNameText) : "";
}

// Tasks for using props put the prop's name before the target number; the others take the number
// alone. A prop id that PropName does not know leaves the name empty.
std::string TaskText(const gameconf::TaskConfDefine& row) {
  return static_cast<TaskTypeEnum>(row.type) == TaskTypeEnum::UseProp
             ? Localized(row.taskContentId, PropName(row.param), row.targetValue)
             : Localized(row.taskContentId, row.targetValue);
}

}  // namespace

// The members look up their nodes before this body runs, so the button's image and text are
// already set when they are bound.
UITaskItem::UITaskItem(Ref<Node> root) : CompBase(std::move(root)) {
  PressButton::Bind(img_claim, txt_claim, kClaimLook, [this] { OnBtnGet(); });
}

void UITaskItem::SetData(const TaskItem& task, ClaimHandler onClaimed) {
  _taskId = task.taskId;
  _onClaimed = std::move(onClaimed);

  // Dereferenced unchecked: the id must exist in the config table, as it does for tasks built from
  // it or passed by the manager's Check.
  const gameconf::TaskConfDefine& row = *ConfigManager::Instance().GetTaskConfByTaskId(task.taskId);
  img_icon->SetNativeSprite(fmt::format(TaskConfig::Icon, row.icon));
  txt_conent->SetText(TaskText(row));
  txt_rate->SetNumber(row.rateAward);
  txt_rate2->SetNumber(row.rateAward);
  txt_process->SetText(fmt::format("{0}/{1}", task.value, task.targetValue));
  // 3 of 12 gives 92.5 of the full 370.
  img_process->SetSize(
      {static_cast<float>(task.value) * kFullBar.x / static_cast<float>(task.targetValue), kFullBar.y});
  txt_claim->SetText(Localized(CommonText::kClaim));

  const bool claimable = task.taskState == TaskStateEnum::Award;
  // The normal look serves both unfinished and claimed tasks; the doing and complete nodes below
  // tell these two apart.
  go_normal->SetActive(!claimable);
  go_award->SetActive(claimable);
  go_get->SetActive(claimable);
  go_doing->SetActive(task.taskState == TaskStateEnum::Doing);
  go_complete->SetActive(task.taskState == TaskStateEnum::Complete);
}

void UITaskItem::OnBtnGet() {
  // The handler refills this cell, and so replaces itself.
  const ClaimHandler onClaimed = _onClaimed;
  // False when the week has ended or the task is no longer claimable, as on a second press; then
  // nothing flies. The position is read before the handler runs and refills the cells.
  if (TaskManager::Instance().GetTaskAward(_taskId)) onClaimed(go_smallTarget->WorldPosition());
}

}  // namespace tavinore
