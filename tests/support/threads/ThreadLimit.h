#pragma once

// What the system allows of threads, as a test sets it. The library that does this stands before the C
// library, and so answers the calls of the whole process.
namespace tavinore::ThreadLimit {

// While one lives, every thread that the C++ library is asked to start (for std::thread, std::jthread and
// std::async, which is how the game starts all of its own) is refused, as when the process has reached the
// system's limit. The drawing and sound libraries start theirs as usual.
class Refusal {
 public:
  Refusal();
  Refusal(const Refusal&) = delete;
  Refusal& operator=(const Refusal&) = delete;
  ~Refusal();
};

// While one lives, the system reports that many cores; 0 is what it reports when it cannot tell.
class ReportedCores {
 public:
  explicit ReportedCores(int cores);
  ReportedCores(const ReportedCores&) = delete;
  ReportedCores& operator=(const ReportedCores&) = delete;
  ~ReportedCores();
};

// The threads that the C++ library has started in this process.
int Started();

}  // namespace tavinore::ThreadLimit
