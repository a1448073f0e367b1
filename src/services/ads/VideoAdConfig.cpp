/*
 * Turns an ad type and a level into an ad unit id, by joining the names of the environment, type
 * and level into a key and finding its row in ServiceConfig's AdUnits. The environment is shared
 * by all lookups, so it has to be set before the first one.
 */
#include "services/ads/VideoAdConfig.h"

#include <array>

#include "app/config/ConfigFile.h"
#include "app/config/ServiceConfig.h"
#include "framework/LogManager.h"

namespace tavinore {
namespace {

// These three lists are indexed by enum value, so their order must follow the enums, and their
// spelling must match the keys in the config.
constexpr std::array kEnvNames{"Test", "Android", "Ios"};
constexpr std::array kTypeNames{"Open", "Banner", "Table_NoVideo", "Video", "Table_Video", "Raw"};
constexpr std::array kLevelNames{"None", "Low", "Middle", "High", "VideoLow", "VideoMiddle", "VideoHigh"};

}  // namespace

void VideoAdConfig::SetVideoEnv(VideoEnv env) {
  Global<VideoAdConfig>()._env = env;
}

std::string VideoAdConfig::AppVideoAdId() {
  return ServiceConfig::Get().AppVideoAdId;
}

std::string VideoAdConfig::GetAdId(VideoAdType adType, VideoAwardLevel level) {
  return GetAdId(adType, static_cast<int>(level));
}

std::string VideoAdConfig::GetInsertAdId(VideoAdType adType, InsertVideoAwardLevel level) {
  return GetAdId(adType, static_cast<int>(level));
}

std::string VideoAdConfig::GetAdId(VideoAdType adType, int level) {
  // Android, Banner and level 1 give "Android_Banner_Low".
  const std::string key =
      fmt::format("{}_{}_{}", kEnvNames.at(static_cast<int>(Global<VideoAdConfig>()._env)),
                  kTypeNames.at(static_cast<int>(adType)), LevelName(level));
  if (const auto* row = ConfigFile::FindRow(ServiceConfig::Get().AdUnits, &ServiceConfig::AdUnit::Key, key))
    return row->Unit;
  LogManager::Instance().Error("GetAdId Error: key:" + key);
  // A key without a row is logged and gives an empty id, so callers get no exception for it.
  return {};
}

std::string_view VideoAdConfig::LevelName(int level) {
  return kLevelNames.at(level);
}

}  // namespace tavinore
