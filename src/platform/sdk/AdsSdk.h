#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace tavinore {

class Image;

enum class AdFormat { Rewarded, Interstitial, AppOpen, Native };

// A loaded ad of any format.
class Ad {
 public:
  virtual ~Ad() = default;
  virtual bool CanShow() const = 0;
  // Frees what the ad holds; it can no longer be shown. Releasing it again does nothing.
  virtual void Release() = 0;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// A rewarded, interstitial or app-open ad. It is shown once, and then either closes or fails. The reward
// notice, if it is earned, comes before the closed notice.
class FullScreenAd : public Ad {
 public:
  using RewardNotice = std::function<void(const AdReward&)>;

  virtual void Show(RewardNotice onReward) = 0;
  void OnClosed(std::function<void()> notice) { _closed.push_back(std::move(notice)); }
  void OnFailed(std::function<void(const std::string& message)> notice) {
    _failed.push_back(std::move(notice));
  }

 protected:
  void NotifyClosed();
  void NotifyFailed(const std::string& message);

 private:
  std::vector<std::function<void()>> _closed;
  std::vector<std::function<void(const std::string&)>> _failed;
};

// An ad that the game draws in a view of its own.
class NativeAd : public Ad {
 public:
  virtual std::string IconSprite() const = 0;
  virtual std::string Headline() const = 0;
  virtual bool RegisterIconView(const Ref<Image>& view) = 0;
};

// A banner across the bottom of the screen. A shown one refreshes by itself, with a notice each time.
class BannerView {
 public:
  struct Notices {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
  };

  virtual ~BannerView() = default;
  // Replaces the notices; safe from inside one.
  virtual void SetNotices(Notices notices) = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Release() = 0;
};

// The ad, of the class that goes with the format asked for, or else the reason why there is none.
struct AdLoadResult {
  std::shared_ptr<Ad> ad;
  std::string error;
};

// An ad network. Every notice comes on the main loop.
class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void Load(AdFormat format, const std::string& unit, std::function<void(AdLoadResult)> done) = 0;
  // As wide as the screen, anchored at its bottom.
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit) = 0;
};

}  // namespace tavinore
