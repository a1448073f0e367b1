/*
 * Holds loaded ads and decides when to ask for more. Has and Best go through Check, which drops,
 * sorts and trims the entries, so that the front one is the best. Add runs the waterfall and
 * appends what it brings, which leaves the list unsorted until the next Check. With a timer, each
 * Refill makes one pass and books the next; a full-screen ad that closes or fails starts a pass
 * early.
 */
#include "services/ads/AdCache.h"

#include <algorithm>

#include "app/utils/TimeUtils.h"
#include "framework/TimerManager.h"
#include "platform/sdk/Sdks.h"
#include "services/ads/Waterfall.h"

namespace tavinore {

const std::vector<AdCache::Entry>& AdCache::Check() {
  const std::int64_t now = TimeUtils::GetTimeSeconds();
  std::erase_if(_entries, [&](const Entry& entry) {
    const bool spent = _rules.format != AdFormat::Native && !entry.ad->CanShow();
    // An ad loaded at second 1000 with an expiry of 3600 is kept at 4599 and dropped at 4600.
    // Native ads go by age alone.
    if (!spent && now - entry.loadTime < _rules.expireTime.count()) return false;
    entry.ad->Release();
    return true;
  });
  // Highest level first, and the older first within a level, so that the ad nearest its expiry is
  // used first and trimming from the back takes the newest of the lowest level.
  std::ranges::sort(_entries, {}, [](const Entry& entry) { return std::pair(-entry.level, entry.loadTime); });

  if (!_rules.timer) {
    // Not awaited, so the caller may still get an empty list; a later check finds the ads.
    if (_entries.empty()) Push(_rules.target, 0);
    return _entries;
  }
  // An ad of the best level is worth keeping even beyond the target.
  while (Size() > _rules.target && _entries.back().level != _rules.bestLevel) {
    // As the list is sorted, a last entry of the best level means that all before it are of that
    // level too, and the loop can stop.
    _entries.back().ad->Release();
    _entries.pop_back();
  }
  return _entries;
}

bool AdCache::Has(int level) {
  // Check has to run before front() is read: it sorts the list, and its result guards against an
  // empty one.
  return !Check().empty() && _entries.front().level >= level;
}

AdCache::Node AdCache::Best() {
  return Check().empty() ? Node() : _entries.front();
}

Task<std::shared_ptr<Ad>> AdCache::Take() {
  co_await SdkReady();
  Node node = Best();
  if (!node) node = co_await LoadAbove(0);
  co_return node ? node->ad : nullptr;
}

Task<bool> AdCache::Preload() {
  return Shielded(Add(0));
}

Task<> AdCache::Refill() {
  if (!_rules.timer) {
    co_await Push(_rules.target, 0);
    co_return;
  }
  // A pass can also be started by an ad that closed, while the timer is still pending; left in
  // place, that timer would start a pass of its own.
  TimerManager::Instance().Remove(_rules.timer->name);
  Check();
  if (Size() < _rules.target) {
    co_await Push(_rules.target - Size(), 0);
  } else if (Size() == _rules.target) {
    // With target 2, best level 3 and ads of levels 2 and 1, the floor is 2, so only level 3 is
    // asked. If it fills, the next Check trims the ad of level 1.
    co_await Push(1, GetNextRefill().floor);
  }
  SetTimer();
}

void AdCache::SetTimer() {
  // The pass may just have appended ads, and GetNextRefill takes the front entry for the best.
  Check();
  TimerManager::Instance().Add(_rules.timer.value().name, GetNextRefill().delay, [this] { Refill(); }, 1);
}

AdCache::NextRefill AdCache::GetNextRefill() const {
  const RefillTimer& timer = _rules.timer.value();
  // Returning here also keeps front() from being read on an empty list, as long as the target is
  // above 0.
  if (Size() < _rules.target) return {timer.noneDt, 0};
  const int level = _entries.front().level;
  switch (_rules.bestLevel - level) {
    // Such a pass asks for nothing, but without it nobody would replace the ads when they expire.
    case 0: return {timer.noneDt, level};
    case 1: return {timer.normalDt, level};
    case 2: return {timer.lowDt, level};
    default: return {timer.noneDt, 0};
  }
}

Task<> AdCache::Push(int count, int floor) {
  return Shielded(AddSeveral(count, floor));
}

Task<> AdCache::AddSeveral(int count, int floor) {
  // Check pushes each time it finds a timerless cache empty, so without this rule several checks
  // during one slow load would each start loads of their own.
  if (_rules.onePushAtATime && _pushing) co_return;
  _pushing = true;
  for (int i = 0; i < count; ++i) co_await Add(floor);
  _pushing = false;
}

Task<bool> AdCache::Add(int floor) {
  co_await SdkReady();
  const Node loaded = co_await LoadAbove(floor);
  if (loaded) _entries.push_back(*loaded);
  co_return loaded.has_value();
}

Task<AdCache::Node> AdCache::LoadAbove(int floor) {
  return LoadBetween(_rules.bestLevel, std::max(floor, _rules.floor));
}

Task<AdCache::Node> AdCache::LoadLevel(int level, Node node) {
  // The floor itself is not asked, so level 2 with floor 1 tries level 2 alone.
  if (!node) node = co_await LoadBetween(level, level - 1);
  co_return node;
}

Task<AdCache::Node> AdCache::LoadBetween(int topLevel, int floor) {
  return Waterfall<Entry>(_rules.adType, topLevel, floor,
                          [this](const std::string& unit, int level) { return LoadUnit(unit, level); });
}

Task<AdCache::Node> AdCache::LoadUnit(std::string unit, int level) {
  const AdLoadResult result = co_await AwaitNotice<AdLoadResult>(
      [&](auto done) { Sdks::Get().ads->Load(_rules.format, unit, done); });
  _rules.logLoad(level, result);
  if (!result.ad) co_return std::nullopt;
  if (auto* ad = dynamic_cast<FullScreenAd*>(result.ad.get())) {
    // The ad is captured as a plain pointer because it holds this closure itself; a shared_ptr
    // here would keep it alive for good.
    const auto replace = [this, ad] {
      ad->Release();
      Refill();
    };
    ad->OnClosed(replace);
    ad->OnFailed([replace](const std::string&) { replace(); });
  }
  co_return Entry{result.ad, level, TimeUtils::GetTimeSeconds()};
}

Wait AdCache::SdkReady() const {
  return WaitUntil([this] { return _sdkState == LoadResultEnum::Success; });
}

}  // namespace tavinore
