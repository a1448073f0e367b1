#pragma once

// Gives the local SDKs what they show of this game: its house ads, the leaderboard's view, its words and its
// player.
namespace tavinore::LocalServices {

void Init();

}  // namespace tavinore::LocalServices
