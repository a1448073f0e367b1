/*
 * Moves a whole preferences database between disk and an in-memory map, builds the records of a
 * ready-made player as such a map, and checks a map for keys that mark a record as set aside.
 */
#include "endurance/Saves.h"

#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/utils/Require.h"
#include "engine/guide/GuideManager.h"
#include "platform/prefs/PrefsDatabase.h"

namespace tavinore::endurance::Saves {
namespace {

constexpr std::string_view kFileName = "prefs.db";

// Either marker counts, and case matters: "_Damaged_" may stand anywhere in the key, while
// "_damaged" must end it, so "x_damaged_1" does not match.
bool IsSetAside(std::string_view key) {
  return key.find("_Damaged_") != std::string_view::npos || key.ends_with("_damaged");
}

}  // namespace

Store Read(const std::filesystem::path& directory) {
  const Prefs::Values values = Prefs::Database(directory / kFileName).ReadAll();
  return {values.begin(), values.end()};
}

void Write(const std::filesystem::path& directory, const Store& store) {
  Prefs::Database(directory / kFileName).Commit({store.begin(), store.end()});
}

Store Veteran() {
  const GuideInfo guides{.guideState = GuideState::Guide_End2, .freezeGuide = true};
  const PlayerInfo player{.gold = 1500,
                          .name = "Veteran",
                          .head = 1,
                          .openWeekActivity = true,
                          .game = {.gameCnt = 20, .maxScore = 900}};
  return {{std::string(KeyConfig::Guide_Key), Json::ToJson(guides)},
          {std::string(KeyConfig::PlayerInfo_Key), Json::ToJson(player)}};
}

void RequireNothingSetAside(const Store& store) {
  // The message names the first such key in the map's order.
  for (const auto& [key, value] : store) Require(!IsSetAside(key), "a record was set aside as " + key);
}

}  // namespace tavinore::endurance::Saves
