#pragma once

#include <string>
#include <vector>

#include "framework/events/EventManager.h"

namespace tavinore {

struct AwardItem;
struct Block;
struct BlockList;
struct BlockPreviewList;
struct TaskItem;
namespace gameconf {
struct GuideConfDefine;
}

// Why the normal game's ladder or the tree game's milestone track changed.
enum class RankUpdateType { None, GameStart, Game, GameEnd, Create };
// The tabs of the bottom menu.
enum class HomeType { Null, Home, Rank, Task, Store };

// Every event of the game, with its payload.
inline namespace Framework {
namespace Events {

using Type = GameEventType;

// From a dragged group. A list without cells is a refused drop, no preview, or no hint.
inline constexpr EventKey<BlockList> Block_Down{Type::Block_Down};
inline constexpr EventKey<BlockPreviewList> Preview_Block_Down{Type::Preview_Block_Down};
inline constexpr EventKey<std::vector<Block>> Tip_Block_Down{Type::Tip_Block_Down};

// From the popups to the game screen that is shown.
inline constexpr EventKey<> Game_Replay{Type::Game_Replay};
inline constexpr EventKey<> Game_Finish{Type::Game_Finish};
inline constexpr EventKey<> Game_Revive{Type::Game_Revive};
inline constexpr EventKey<> Game_End{Type::Game_End};
inline constexpr EventKey<int> Choose_Card{Type::Choose_Card};  // The card's id.

// The row of a main guide step, or null for a step of the refresh lesson.
inline constexpr EventKey<const gameconf::GuideConfDefine*> Guide_Step{Type::Guide_Step};
inline constexpr EventKey<bool> Guide_Step_Freeze{Type::Guide_Step_Freeze};  // True as the lesson starts.
inline constexpr EventKey<> Guide_Success{Type::Guide_Success};

// From the managers, after a change.
inline constexpr EventKey<> Update_PlayerInfo{Type::Update_PlayerInfo};
inline constexpr EventKey<> Update_Prop_Cnt{Type::Update_Prop_Cnt};
inline constexpr EventKey<int> Use_Prop_Success{Type::Use_Prop_Success};  // The prop's id.
inline constexpr EventKey<> Update_Task_Process{Type::Update_Task_Process};
inline constexpr EventKey<TaskItem> Notice_Task_Complete{Type::Notice_Task_Complete};
inline constexpr EventKey<> Update_LuckyInfo{Type::Update_LuckyInfo};
inline constexpr EventKey<> Update_DailyGift_Process{Type::Update_DailyGift_Process};
inline constexpr EventKey<> Update_Level_Process{Type::Update_Level_Process};
inline constexpr EventKey<> Update_GameStar_Process{Type::Update_GameStar_Process};
inline constexpr EventKey<RankUpdateType> Update_GameRank_Process{Type::Update_GameRank_Process};
inline constexpr EventKey<> OpenWeekActivity{Type::OpenWeekActivity};
inline constexpr EventKey<> Update_Tree_Process{Type::Update_Tree_Process};
inline constexpr EventKey<> Update_Collect_Process{Type::Update_Collect_Process};
inline constexpr EventKey<std::vector<AwardItem>> Get_Collect_Award{Type::Get_Collect_Award};

// To the effect overlay and the bottom menu.
inline constexpr EventKey<std::string> Show_Tips{Type::Show_Tips};
inline constexpr EventKey<int> Show_GetGold_Ani{Type::Show_GetGold_Ani};  // The gold that was just added.
inline constexpr EventKey<HomeType> Convert_Home_Page{Type::Convert_Home_Page};

}  // namespace Events
}  // namespace Framework
}  // namespace tavinore
