#pragma once

#include <string>
#include <string_view>

#include "app/config/AppConfig.h"
#include "platform/core/Clock.h"

namespace tavinore {

// Video is the rewarded kind, Table_Video the interstitial, Open the app-open and Raw the native.
enum class VideoAdType { Open, Banner, Table_NoVideo, Video, Table_Video, Raw };

// The price levels of ad units: a higher one pays better.
enum class VideoAwardLevel { None, Low, Middle, High };
enum class InsertVideoAwardLevel { None, Low, Middle, High, VideoLow, VideoMiddle, VideoHigh };

// The ad settings, and the ad unit for each kind and price level.
class VideoAdConfig {
 public:
  static constexpr Seconds BannerNormalRefreshDt = 25s;
  static constexpr Seconds BannerLowRefreshDt = 20s;
  static constexpr Seconds BannerNoneRefreshDt = 10s;
  static constexpr Seconds VideoNormalRefreshDt = 24s;
  static constexpr Seconds VideoLowRefreshDt = 18s;
  static constexpr Seconds VideoNoneRefreshDt = 12s;
  static constexpr Seconds InsertNormalRefreshDt = 25s;
  static constexpr Seconds InsertLowRefreshDt = 20s;
  static constexpr Seconds InsertNoneRefreshDt = 15s;
  static constexpr int InitVideoCacheCount = 3;
  static constexpr int InitInsertVideoCacheCount = 3;
  static constexpr int InitOpenVideoCacheCount = 1;
  static constexpr int InitRawVideoCacheCount = 1;
  static constexpr std::chrono::seconds VideoExpireTime = 1h;
  static constexpr std::chrono::seconds OpenVideoExpireTime = 4h;

  static void SetVideoEnv(VideoEnv env);
  static std::string AppVideoAdId();
  // Empty, after an error line, when there is no such unit.
  static std::string GetAdId(VideoAdType adType, VideoAwardLevel level);
  static std::string GetInsertAdId(VideoAdType adType, InsertVideoAwardLevel level);

  // The two scales agree as far as the shorter goes, so what serves both counts levels in integers.
  static std::string GetAdId(VideoAdType adType, int level);
  static std::string_view LevelName(int level);

 private:
  VideoEnv _env = VideoEnv::Android;
};

}  // namespace tavinore
