#pragma once

#include <string_view>

#include "engine/logic/GameLogic.h"
#include "platform/ui/Text.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// The score, the best score and the combo badge, and the labels that fly from a clear to their counter.
class ScoreBoard : public BoardPart {
 public:
  using BoardPart::BoardPart;

  void ShowRecord();
  // Counts up to the record's score. A large gain from that many lines has a sound.
  void CountUp(int clearCnt = 0);
  void UpdateCombo();
  // Celebrates a new best score, once a game.
  void CheckMaxScore();

  // A label from that view's pool, showing a number at a world position.
  Ref<Node> CreateLabel(std::string_view path, int number, Vec2 position, float alpha = 1);
  Ref<Node> CreateScore(int score, Vec2 position, float alpha = 1);
  // Swells, flies to the counter and returns to its pool.
  static Task<> FlyLabel(std::string_view path, Ref<Node> label, Ref<Node> counter);
  // The clear's score flies to the counter, and is paid as it lands.
  Task<> ShowScore(LineClear clear, Vec2 position);
  void RemoveLabels();

 private:
  Task<> ShowFreezeText(Ref<Node> label);

  int _shownScore = 0;
  Ref<Text> txt_score = Find<Text>("@txt_score");
  Ref<Text> txt_historyScore = Find<Text>("@txt_historyScore");
  Ref<Node> img_combo = Find("@img_combo");
  Ref<Text> txt_comboCnt = Find<Text>("@txt_comboCnt");
  Ref<Node> tran_fireScore = Find("@tran_fireScore");
  Ref<Node> go_scoreEffect = Find("@go_scoreEffect");
};

}  // namespace tavinore
