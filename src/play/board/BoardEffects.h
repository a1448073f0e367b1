#pragma once

#include <functional>
#include <string_view>

#include "engine/logic/GameLogic.h"
#include "platform/skeleton/Skeleton.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// The effects over the board. Each comes from its pool and returns there when it has played.
class BoardEffects : public BoardPart {
 public:
  using Setup = std::function<void(Skeleton&)>;
  using BoardPart::BoardPart;

  const Ref<Node>& Layer() const { return go_effect; }
  // Without a clip, the effect plays the one that its view names.
  void Play(std::string_view path, Vec2 position, std::string_view clip = {}, Setup setup = {});
  // With a word and, if it has one, a number.
  void PlayWithText(std::string_view path, Vec2 position, std::string_view clip, int textId,
                    std::string value = {});
  void PlayClearAni(const BlockClear& line, int color);
  // What follows the blocks of any clear: the shake, its sound, the flying score, the combo, then the praise
  // and the all-clear, which it waits for.
  Task<> ShowComboScoreText(LineClear clear, Vec2 position);
  void Clear();

 private:
  Task<> Spawn(std::string_view path, Vec2 position, std::string_view clip, Setup setup);
  void ShakeScreen();
  void ShowComboEffect(int combo, Vec2 position);
  void ShowPraise(const LineClear& clear);

  Ref<Node> root = Find("root");
  Ref<Node> go_effect = Find("@go_effect");
};

}  // namespace tavinore
