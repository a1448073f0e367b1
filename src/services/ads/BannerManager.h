#pragma once

#include "services/ads/VideoManager.h"

namespace tavinore {

enum class BannerDiffEnum { ReReq, ShowNew, ShowOld };

// The banner at the bottom of the screen, from the end of the guide on. It keeps the best-paying one that has
// filled, and asks for a better one on a timer.
class BannerManager : public BaseInstance<BannerManager> {
 public:
  void Init();
  // None while no banner is shown.
  VideoAwardLevel GetNowAwardLevel() const;

 private:
  void AddListener();
  Task<> ShowBanner();
  BannerDiffEnum CanShowNewBanner(const std::optional<BannerViewNode>& newBanner) const;
  static void HideBanner(const std::optional<BannerViewNode>& node);
  void ReReqBanner();
  void OnAdReLoaded() const;
  void OnAdReLoadedFailed(const std::string& error);
  std::string_view LevelName() const;

  std::optional<BannerViewNode> _bannerNode;
};

}  // namespace tavinore
