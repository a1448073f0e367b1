/*
 * Runs an ad network on the house ads in LocalContent. A load waits for a delay, then asks
 * LoadError whether it may succeed. Full-screen ads can be shown a single time, through a
 * HouseAdScreen, while a banner keeps itself going: each view it shows starts the timed load that
 * brings the next. The mode, the turns and the list of loaded ads sit in one shared Network, which
 * SetMode changes from outside.
 */
#include "platform/sdk/local/LocalAds.h"

#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/local/HouseAdScreen.h"
#include "platform/sdk/local/Later.h"
#include "platform/sdk/local/LocalContent.h"
#include "platform/ui/Image.h"

namespace tavinore {
namespace {

constexpr Seconds kStartDelay = 100ms;
constexpr Seconds kLoadDelay = 200ms;
constexpr Seconds kBannerRefresh = 45s;
constexpr std::string_view kBannerName = "Banner";

class HouseFullScreenAd;

struct Network {
  LocalAds::Mode mode = LocalAds::Mode::Fill;
  // Weak, so that the list does not keep ads alive that the game has dropped.
  std::vector<std::weak_ptr<HouseFullScreenAd>> loaded;
  std::size_t adTurn = 0;
  // Apart from adTurn, so that banner refreshes do not skip full-screen or native ads.
  std::size_t bannerTurn = 0;
};

// Empty when a load succeeds.
std::string LoadError() {
  if (!Device::IsOnline()) return "Network error";
  if (Global<Network>().mode == LocalAds::Mode::None || LocalContent::Get().houseAds.empty())
    return "No fill";
  return {};
}

// Steps through the house ads and wraps round: with three, the turns give 0, 1, 2, 0. The list
// must not be empty, as its size is the divisor.
const LocalContent::HouseAd& TakeTurn(std::size_t& turn) {
  const auto& ads = LocalContent::Get().houseAds;
  return ads[turn++ % ads.size()];
}

class HouseFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
 public:
  explicit HouseFullScreenAd(bool rewarded) : _rewarded(rewarded) {}

  bool CanShow() const override { return _fresh; }
  void Release() override { _fresh = false; }

  void Show(RewardNotice onReward) override {
    const auto self = shared_from_this();
    Network& network = Global<Network>();
    // The ad is used up even when the mode makes it fail, so a second Show fails too.
    if (!std::exchange(_fresh, false) || network.mode == LocalAds::Mode::Fail) {
      // Told a frame later, not from inside Show; self keeps the ad alive until then.
      Later(kNextFrame, [self] { self->NotifyFailed("The ad could not be shown"); });
      return;
    }
    // The reward waits for the close, so that the player sees the game pay it.
    const auto closed = [self, onReward = std::move(onReward)](bool earned) {
      if (earned && onReward) Log::Guarded("ad reward", [&] { onReward({"Reward", 1}); });
      self->NotifyClosed();
    };
    SystemScreen::Present(
        std::make_unique<HouseAdScreen>(TakeTurn(network.adTurn).fullScreenView, _rewarded, closed));
  }

  // An ad already shown or released is no longer fresh and hears nothing.
  void Withdraw() {
    if (std::exchange(_fresh, false)) NotifyFailed("The ad was withdrawn");
  }

 private:
  bool _rewarded;
  bool _fresh = true;
};

class HouseNativeAd : public NativeAd {
 public:
  explicit HouseNativeAd(LocalContent::HouseAd content) : _content(std::move(content)) {}

  bool CanShow() const override { return !_released; }
  void Release() override { _released = true; }
  std::string IconSprite() const override { return _content.icon; }
  std::string Headline() const override { return LocalContent::Get().text(_content.headlineKey); }
  bool RegisterIconView(const Ref<Image>& view) override { return view && !_released; }

 private:
  LocalContent::HouseAd _content;
  bool _released = false;
};

class HouseBanner : public BannerView {
 public:
  ~HouseBanner() override { RemoveView(); }

  void SetNotices(Notices notices) override { _notices = std::move(notices); }
  void Load() override { LoadAfter(kLoadDelay); }
  void Show() override {
    _shown = true;
    ShowNext();
  }
  void Hide() override {
    _shown = false;
    _loading.Cancel();
    RemoveView();
  }
  void Release() override { Hide(); }

 private:
  // Cancels the load still waiting, so a Load call takes the place of a pending refresh and does
  // not run beside it.
  void LoadAfter(Seconds delay) {
    _loading.Cancel();
    _loading.Start(Later(delay, [this] { FinishLoad(); }));
  }

  void FinishLoad() {
    const Notices notices = _notices;  // A notice may destroy this banner.
    if (const std::string error = LoadError(); !error.empty()) {
      if (notices.failed) notices.failed(error);
      return;
    }
    // The view changes before the notice, since the banner may be gone after it.
    if (_shown) ShowNext();
    if (notices.loaded) notices.loaded();
  }

  void ShowNext() {
    RemoveView();
    _view = Prefab::Instantiate(TakeTurn(Global<Network>().bannerTurn).bannerView);
    _view->SetName(std::string(kBannerName));
    _view->SetParentKeepingLocal(Scene::Overlay());
    _view->SetSiblingIndex(0);  // Under the system screens.
    LocalContent::Get().Label(_view);
    // Keeps the refresh going: when the load succeeds, FinishLoad comes back here while the banner
    // is shown.
    LoadAfter(kBannerRefresh);
  }

  void RemoveView() {
    if (_view) _view->Destroy();
  }

  Notices _notices;
  Ref<Node> _view;
  bool _shown = false;
  TaskScope _loading;
};

AdLoadResult Fill(AdFormat format) {
  if (std::string error = LoadError(); !error.empty()) return {nullptr, std::move(error)};
  Network& network = Global<Network>();
  if (format == AdFormat::Native) return {std::make_shared<HouseNativeAd>(TakeTurn(network.adTurn)), {}};
  const auto ad = std::make_shared<HouseFullScreenAd>(format == AdFormat::Rewarded);
  // Drops the entries of ads that no longer exist, or the list would grow with every full-screen
  // load.
  std::erase_if(network.loaded, [](const auto& earlier) { return earlier.expired(); });
  network.loaded.push_back(ad);
  return {ad, {}};
}

}  // namespace

void LocalAds::SetMode(Mode mode) {
  Global<Network>().mode = mode;
  if (mode != Mode::None) return;
  // The list is taken out first, so a notice that leads to a change in it cannot disturb the loop.
  for (const auto& entry : std::exchange(Global<Network>().loaded, {})) {
    if (const auto ad = entry.lock()) ad->Withdraw();
  }
}

void LocalAds::RelabelBanners() {
  for (const Ref<Node>& view : Scene::Overlay()->Children()) {
    if (view->Name() == kBannerName) LocalContent::Get().Label(view);
  }
}

void LocalAds::Initialize(std::function<void()> done) {
  _requests.Start(Later(kStartDelay, std::move(done)));
}

void LocalAds::Load(AdFormat format, const std::string& /*unit*/, std::function<void(AdLoadResult)> done) {
  // Fill runs after the delay, so the mode and connection at that moment decide, not those at the
  // request.
  _requests.Start(Later(kLoadDelay, [format, done = std::move(done)] { done(Fill(format)); }));
}

std::shared_ptr<BannerView> LocalAds::CreateBanner(const std::string& /*unit*/) {
  return std::make_shared<HouseBanner>();
}

}  // namespace tavinore
