#pragma once

#include <functional>

namespace tavinore::inline Framework {

enum class GameEventType {
  Block_Down = 0,
  Preview_Block_Down = 1,
  Tip_Block_Down = 2,
  Game_Replay = 3,
  Game_Finish = 4,
  Game_Revive = 5,
  Game_End = 6,
  Language_Change = 7,
  Guide_Step = 8,
  Guide_Step_Freeze = 9,
  Guide_Success = 10,
  Update_PlayerInfo = 11,
  Update_Prop_Cnt = 12,
  Use_Prop_Success = 13,
  Update_DecorateInfo = 14,
  Update_Task_Process = 15,
  Show_Tips = 18,
  Show_GetGold_Ani = 19,
  Update_LuckyInfo = 20,
  Update_DailyGift_Process = 21,
  Update_Level_Process = 22,
  Update_GameStar_Process = 23,
  Create_GameItems = 24,
  Update_GameRank_Process = 25,
  Notice_Task_Complete = 26,
  Convert_Home_Page = 27,
  OpenWeekActivity = 28,
  Update_Tree_Process = 29,
  Update_Collect_Process = 30,
  Get_Collect_Award = 31,
  Choose_Card = 32,
};

// One event on the bus. Senders and handlers go through an EventKey, which knows what `paras` points to.
struct GameEvent {
  GameEventType type;
  const void* paras = nullptr;
};

using MsgHandler = std::function<void(const GameEvent&)>;

// An event type together with the type of its payload.
template <class Payload = void>
struct EventKey {
  GameEventType type;
};

// The one event that the framework itself listens to; the game's are in app/GameEvents.h.
namespace Events {
inline constexpr EventKey<> Language_Change{GameEventType::Language_Change};
}

}  // namespace tavinore::inline Framework
