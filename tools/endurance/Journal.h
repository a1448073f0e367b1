#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavinore::endurance {

// What a trial has done: the last actions of the present case, and a tally of what all its cases have
// reached. It has no pointers, since it lives in shared memory.
class Journal {
 public:
  void BeginCase();
  // What sets this case apart, such as the damage done to a record.
  void Describe(std::string_view what);
  void Note(std::string_view action);
  void Count(std::string_view what);
  void CountFrame() { ++_frames; }

  std::int64_t Frames() const { return _frames; }
  std::string LastActions() const;
  std::string Tally() const;

 private:
  using Line = std::array<char, 240>;
  struct Counter {
    Line name{};
    std::int64_t count = 0;
  };

  Line _description{};
  std::array<Line, 30> _actions{};
  std::size_t _actionCount = 0;
  std::array<Counter, 256> _counters{};
  std::atomic<std::int64_t> _frames = 0;
  std::int64_t _firstFrame = 0;
};

}  // namespace tavinore::endurance
