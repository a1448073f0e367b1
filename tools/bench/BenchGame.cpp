/*
 * Prepares a data directory and then starts a game on it. The store is first written and the
 * globals used for that are destroyed, so that the Driver begins anew from what the directory
 * holds. The constructor returns once InitManager reports that it has finished.
 */
#include "bench/BenchGame.h"

#include <iostream>

#include "app/flow/InitManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "engine/guide/GuideManager.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace tavinore {
namespace {

constexpr std::int64_t kStartTime = 1'749'643'200;

}  // namespace

BenchGame::BenchGame(Driver::Options options, const std::function<void()>& prepare) {
  SkipGuides(_data.Path(), prepare);
  Log::SetSink([](Log::Channel channel, std::string_view line) {
    if (channel != Log::Channel::Plain) std::cerr << line << '\n';
  });
  options.dataDirectory = _data.Path();
  options.time = kStartTime;
  _driver.emplace(std::move(options));
  _driver->WaitUntil([] { return InitManager::Instance().InitFinish; });
}

void BenchGame::SkipGuides(const std::filesystem::path& directory, const std::function<void()>& prepare) {
  Prefs::Open(directory);
  const GuideInfo guided{.guideState = GuideState::Guide_End2, .freezeGuide = true};
  Prefs::SetString(KeyConfig::Guide_Key, Json::ToJson(guided));
  // Runs after the guide state is written, so it can also replace or delete that state.
  prepare();
  DestroyGlobals();
}

}  // namespace tavinore
