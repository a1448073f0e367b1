#pragma once

#include <algorithm>
#include <set>
#include <utility>

#include "platform/sdk/Sdks.h"
#include "platform/sdk/local/LocalAds.h"
#include "platform/sdk/local/LocalGames.h"

// Services with more going on than the local ones have. Install them before the game's first frame.
namespace tavinore {

template <class Fake, class Interface>
Fake& InstallSdk(std::unique_ptr<Interface> Sdks::* slot) {
  Sdks::Get().*slot = std::make_unique<Fake>();
  return static_cast<Fake&>(*(Sdks::Get().*slot));
}

// House ads that fill only at the chosen units, with a record of the units asked.
class PickyAds : public LocalAds {
 public:
  void Load(AdFormat format, const std::string& unit, std::function<void(AdLoadResult)> done) override {
    _asked.push_back(unit);
    if (!filling.contains(unit)) return done({nullptr, "No fill"});
    LocalAds::Load(format, unit, std::move(done));
  }

  std::shared_ptr<BannerView> CreateBanner(const std::string& unit) override {
    _asked.push_back(unit);
    return filling.contains(unit) ? LocalAds::CreateBanner(unit) : std::make_shared<EmptyBanner>();
  }

  // What follows the prefix in each unit that has been asked since the last call, joined by blanks.
  std::string TakeAsked(std::string_view prefix) {
    std::string levels;
    for (const std::string& unit : std::exchange(_asked, {})) {
      if (unit.starts_with(prefix)) levels += (levels.empty() ? "" : " ") + unit.substr(prefix.size());
    }
    return levels;
  }

  std::set<std::string> filling;

 private:
  struct EmptyBanner : BannerView {
    void SetNotices(Notices newNotices) override { notices = std::move(newNotices); }
    void Load() override { notices.failed("No fill"); }
    void Show() override {}
    void Hide() override {}
    void Release() override {}
    Notices notices;
  };

  std::vector<std::string> _asked;
};

// A leaderboard of `players` other players, "Rival1" and on, with a record of the page sizes asked.
class CrowdedGames : public LocalGames {
 public:
  void Authenticate(std::function<void(SignInStatus)> done) override { done(signIn); }

  void LoadMoreScores(const ScorePageToken& token, int rowCount, PageNotice done) override {
    pagesAsked.push_back(rowCount);
    ScorePage page{token.offset < brokenFrom, LeaderboardScore{.userId = LocalUserId()}, {}, token};
    page.nextPage.offset = std::min(token.offset + rowCount, players);
    for (int rank = token.offset + 1; rank <= page.nextPage.offset; ++rank)
      page.scores.push_back({rank, 100'000 - rank, "Rival" + std::to_string(rank)});
    done(page);
  }

  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(std::vector<UserProfile>)> done) override {
    if (ids.at(0) == LocalUserId()) return LocalGames::LoadUsers(ids, std::move(done));
    done({{ids[0], ids[0], {}}});
  }

  SignInStatus signIn = SignInStatus::Success;
  int players = 0;
  int brokenFrom = 1'000'000;  // Pages from this row on are not valid.
  std::vector<int> pagesAsked;
};

}  // namespace tavinore
