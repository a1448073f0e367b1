#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdsSdk.h"
#include "platform/task/Task.h"
#include "services/ads/VideoAdConfig.h"

namespace tavinore {

enum class LoadResultEnum { None, Success, Failed };

// Loaded ads of one kind, the best first. Levels are the kind's price levels as integers, 0 for none.
class AdCache {
 public:
  // A cache with a timer keeps itself full, and goes on asking for better ads until it has one of the best
  // level. One without loads an ad only when it is found empty.
  struct RefillTimer {
    std::string name;
    Seconds noneDt;    // The cache is short, holds nothing near the best level, or only waits to expire.
    Seconds lowDt;     // Its best ad is two levels below the best.
    Seconds normalDt;  // One level below.
  };
  struct Rules {
    VideoAdType adType;
    AdFormat format;
    int bestLevel;
    int floor = 0;  // Levels up to this one are never asked.
    int target;
    std::chrono::seconds expireTime;
    std::optional<RefillTimer> timer = std::nullopt;
    bool onePushAtATime = false;
    void (*logLoad)(int level, const AdLoadResult& result);
  };
  struct Entry {
    std::shared_ptr<Ad> ad;
    int level = 0;
    std::int64_t loadTime = 0;
  };
  using Node = std::optional<Entry>;
  struct NextRefill {
    Seconds delay{};
    int floor = 0;  // The next pass asks only above this level.
  };

  // Loads wait until `sdkState` is Success.
  AdCache(Rules rules, const LoadResultEnum& sdkState) : _rules(std::move(rules)), _sdkState(sdkState) {}

  // Drops what is spent or too old, sorts and trims; gives what is left.
  const std::vector<Entry>& Check();
  bool Has(int level);
  // The best entry after a check. It stays cached.
  Node Best();
  // The best ad, which stays cached until it is spent; else one loaded now, which is not cached; else null.
  Task<std::shared_ptr<Ad>> Take();
  // Loads one more ad, whatever the cache holds. False when none filled.
  Task<bool> Preload();
  // One pass: loads what is missing or tries for a better ad, and sets the timer for the next.
  Task<> Refill();
  // Loads that many ads above the floor into the cache, even if the waiter is cancelled.
  Task<> Push(int count, int floor);

  // Only for a cache with a timer.
  void SetTimer();
  NextRefill GetNextRefill() const;

  // The waterfall and one step of it, which hands on a node that is filled already. Neither caches its ad.
  Task<Node> LoadAbove(int floor);
  Task<Node> LoadLevel(int level, Node node);

 private:
  Task<> AddSeveral(int count, int floor);
  Task<bool> Add(int floor);
  Task<Node> LoadUnit(std::string unit, int level);
  Task<Node> LoadBetween(int topLevel, int floor);
  Wait SdkReady() const;
  int Size() const { return static_cast<int>(_entries.size()); }

  Rules _rules;
  const LoadResultEnum& _sdkState;
  std::vector<Entry> _entries;
  bool _pushing = false;
};

}  // namespace tavinore
