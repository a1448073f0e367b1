#pragma once

#include "endurance/CalmPlayer.h"

namespace tavinore::endurance {

// An impatient player on a bad device, who waits for no animation. Spells of real play, which get deep into
// games, alternate with spells of pressing everything. After each spell the game must still be playable.
class RandomPlayer {
 public:
  explicit RandomPlayer(Session& session) : _session(session), _dice(session.Chance()), _calm(session) {}

  void Play(int frames);

 private:
  void PlaySpell();
  void MendDevice();
  void PlayOn(Skill skill);
  void MakeMischief();

  void DropAnywhere();
  void InterruptDrag();
  void TapTwice();
  void Swipe();
  void Type();
  void ChangeNetwork();
  void ChangeAds();
  void MoveClock();
  void Restart();

  Vec2 AnyPoint();
  int AnyTimeSpan();

  Session& _session;
  Dice& _dice;
  CalmPlayer _calm;
  GameMode _mode = GameMode::Tree;  // The one it wants to play, if that can be entered.
  double _secondsBehind = 0;        // How far the clock has been turned back.
};

}  // namespace tavinore::endurance
