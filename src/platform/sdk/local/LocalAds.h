#pragma once

#include "platform/sdk/AdsSdk.h"
#include "platform/task/Task.h"

namespace tavinore {

// An ad network of house ads (see LocalContent). While the device is online, every unit fills after a short
// delay.
class LocalAds : public AdsSdk {
 public:
  // For scripts and tests. None also withdraws the ads that are loaded; Fail lets them load but not show.
  enum class Mode { Fill, None, Fail };
  static void SetMode(Mode mode);
  // Sets the words of the banner again, after a change of language.
  static void RelabelBanners();

  void Initialize(std::function<void()> done) override;
  void Load(AdFormat format, const std::string& unit, std::function<void(AdLoadResult)> done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit) override;

 private:
  TaskScope _requests;
};

}  // namespace tavinore
