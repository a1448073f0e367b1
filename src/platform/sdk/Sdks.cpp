/*
 * Fills each slot with its local implementation and hands out one shared set, so a replaced slot
 * serves whoever calls Get afterwards.
 */
#include "platform/sdk/Sdks.h"

#include "platform/core/Global.h"
#include "platform/sdk/local/LocalAds.h"
#include "platform/sdk/local/LocalGames.h"
#include "platform/sdk/local/LocalReporting.h"

namespace tavinore {

Sdks::Sdks()
    : ads(std::make_unique<LocalAds>()),
      games(std::make_unique<LocalGames>()),
      review(std::make_unique<LocalReview>()),
      analytics(std::make_unique<LocalAnalytics>()),
      crashReport(std::make_unique<LocalCrashReport>()) {}

Sdks& Sdks::Get() {
  return Global<Sdks>();
}

}  // namespace tavinore
