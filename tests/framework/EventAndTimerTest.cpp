/*
 * Checks the order in which event handlers and timers are called and what happens when they change
 * the registrations from inside a callback. Both managers are shared, and timers advance only as
 * the test runs frames, 60 to the second.
 */
#include <gmock/gmock.h>

#include "framework/TimerManager.h"
#include "framework/events/EventManager.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

using testing::ElementsAre;

class EventTest : public StartedGameTest {
 protected:
  // The game neither sends nor handles it.
  static constexpr EventKey<> kEvent{GameEventType::Update_DecorateInfo};

  // The handler writes its letter, a to d, and then acts.
  void Register(char letter, const std::function<void()>& action = [] {}) {
    EventManager::Instance().RegisterHandler(kEvent, Owner(letter), [this, letter, action] {
      _called += letter;
      action();
    });
  }
  void UnRegister(char letter) { EventManager::Instance().UnRegisterHandler(kEvent.type, Owner(letter)); }
  std::string Dispatch() {
    EventManager::Instance().DispatchEvent(kEvent);
    return std::exchange(_called, {});
  }

 private:
  // Only the address matters, as the identity under which a handler is registered and removed. A
  // letter outside a to d throws.
  const void* Owner(char letter) const { return &_owners.at(letter - 'a'); }

  std::array<char, 4> _owners{};
  std::string _called;
};

TEST_F(EventTest, CallsEachOwnerOnceNewestFirstAndGoesOnAfterAFailure) {
  Register('a');
  Register('b', [] { throw std::runtime_error("broken"); });
  Register('c');
  // Registering an owner again replaces its handler but keeps its place, otherwise the order would
  // be "acb".
  Register('a');
  EXPECT_EQ(Dispatch(), "cba");
  expectedFaults = 1;
}

TEST_F(EventTest, HandlersMayComeAndGoDuringADispatch) {
  Register('a');
  Register('b');
  Register('c', [this] {
    UnRegister('c');
    UnRegister('b');
    Register('d');
  });
  // The removed b is skipped although its turn had not come, and the new d waits for the next
  // dispatch.
  EXPECT_EQ(Dispatch(), "ca");
  EXPECT_EQ(Dispatch(), "da");
}

class TimerTest : public StartedGameTest {
 protected:
  void Add(const std::string& name, Seconds period, int loops) {
    TimerManager::Instance().Add(name, period, [this](float time) { fired.push_back(time); }, loops);
  }

  std::vector<float> fired;
};

TEST_F(TimerTest, FiresItsLoopsWithTheNominalTime) {
  Add("three", 1s, 3);
  // A timer with no loops, a negative count or an empty name never fires, so only "three" leaves
  // any times.
  Add("none", 1s, 0);
  Add("negative", 1s, -5);
  Add("", 1s, 1);
  game->Frames(59);
  EXPECT_TRUE(fired.empty());
  game->Frames(1);
  EXPECT_THAT(fired, ElementsAre(1));
  game->Frames(300);
  EXPECT_THAT(fired, ElementsAre(1, 2, 3));
}

TEST_F(TimerTest, ANameInUseIsReplacedOrRemovedEvenByItsOwnCallback) {
  TimerManager& timers = TimerManager::Instance();
  Add("x", 250ms, TimerManager::kRepeat);
  // The first "x" is replaced before its 250 ms pass. This one then replaces itself at 1 s by a
  // single run of 500 ms, which reports 0.5.
  timers.Add("x", 1s, [this] { Add("x", 500ms, 1); }, TimerManager::kRepeat);
  timers.Add(
      "y", 2s,
      [this, &timers] {
        // The callback still uses its captures after removing its own timer, so it must stay alive
        // until it returns.
        timers.Remove("y");
        fired.push_back(-1);
      },
      TimerManager::kRepeat);
  game->Frames(400);
  EXPECT_THAT(fired, ElementsAre(0.5F, -1));
}

TEST_F(TimerTest, CountsFramesAndNeverSpins) {
  int ticks = 0;
  TimerManager::Instance().AddFrameTimer("frames", 4, [&ticks](int) { ++ticks; }, TimerManager::kRepeat);
  Add("instant", 0s, TimerManager::kRepeat);
  // Eleven frames hold two full rounds of four, while a period of zero fires once a frame instead
  // of looping within one.
  game->Frames(11);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(fired.size(), 11);
}

}  // namespace
}  // namespace tavinore
