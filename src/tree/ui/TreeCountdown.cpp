/*
 * Keeps a label at the time left in the tree event through a repeating timer, and tells the caller
 * through a callback when the event is closed.
 */
#include "tree/ui/TreeCountdown.h"

#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/utils/TimeUtils.h"
#include "framework/TimerManager.h"
#include "tree/event/TreeManager.h"

namespace tavinore::TreeCountdown {
namespace {

constexpr Seconds kInterval = 60s;

void ShowRemainTime(const Ref<Text>& label, const std::function<void()>& onClosed) {
  TreeManager& tree = TreeManager::Instance();
  const std::int64_t endTime = tree.GetInfo().endTime;
  if (!tree.IsOpen()) {
    onClosed();
    return;
  }
  const TimeUtils::TimeParts left(TimeUtils::GetDiffTimeSpan(endTime));
  label->SetText(Localized(CommonText::kDaysAndHours, left.days, left.hours));
}

}  // namespace

void Start(const std::string& timerName, const Ref<Text>& label, std::function<void()> onClosed) {
  const auto show = [label, onClosed = std::move(onClosed)] { ShowRemainTime(label, onClosed); };
  // Added before the first draw, because that draw may already call onClosed, and a screen that
  // hides in answer removes the timer by name. In the other order the timer would outlive it.
  TimerManager::Instance().Add(timerName, kInterval, show, TimerManager::kRepeat);
  show();
}

}  // namespace tavinore::TreeCountdown
