#pragma once

#include <functional>

#include "app/ui/PressButton.h"
#include "platform/task/Task.h"

namespace tavinore {

// Failed: there was no ad, or it could not be shown.
enum class AdOutcome { Rewarded, Failed, ClosedEarly };

// Every "watch an ad" button, as a member of its screen:
//
//   OnInit:     _video.Bind(img_video, go_label, PressButton::kGreen, [this] { OnBtnVideo(); });
//               PressButton::Bind(img_claim, txt_claim, PressButton::kYellow,
//                                 _video.UnlessBusy([this] { Claim(); }));
//   OnShow:     _video.CheckVideo();
//   OnBtnVideo: _video.Watch([this](AdOutcome outcome) { ... });
//   Back:       if (!_video.IsBusy()) Claim();
//   OnHide:     _video.Cancel();
class RewardedAdButton : public Object {
 public:
  // Makes the image a press button, which ignores presses while busy.
  void Bind(const Ref<Image>& image, const Ref<Node>& content, PressButton::Look look,
            std::function<void()> onPress);
  // For a button whose press the screen binds itself.
  void Attach(const Ref<Node>& button) { _button = button; }

  // Live when an ad is ready. Otherwise grey and deaf while one is loaded, and live only if that load fills.
  void CheckVideo();
  // Live whatever the ads do, for a press that is free or paid some other way.
  void SetLive();

  // Fetches an ad and shows it; does nothing while busy. `onOutcome` is called once, as the ad goes and
  // before the game moves on, with the button no longer busy. `onFetched` is called when the fetch ends,
  // whether or not it brought an ad. If the button leaves the screen during the fetch, no ad is shown and
  // neither is called.
  void Watch(std::function<void(AdOutcome)> onOutcome, std::function<void()> onFetched = {});
  // From Watch until its outcome. Whatever else on the screen pays the same award must hold off meanwhile.
  bool IsBusy() const { return _busy; }
  std::function<void()> UnlessBusy(std::function<void()> action);
  // Forgets the watch and the check in progress; their loads go on.
  void Cancel();

 private:
  void ShowLive(bool live);
  Task<> AwaitPreload();
  Task<> FetchAndShow(std::function<void(AdOutcome)> onOutcome, std::function<void()> onFetched);

  Ref<Node> _button;
  bool _grey = false;
  bool _busy = false;
  int _watchId = 0;  // Tells the notices of a forgotten watch from those of the present one.
  TaskScope _preload;
  TaskScope _fetch;
};

}  // namespace tavinore
