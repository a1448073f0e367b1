#pragma once

#include <sys/mman.h>

#include <cerrno>
#include <new>
#include <system_error>
#include <type_traits>

namespace tavinore::endurance {

// A value that child processes share with their parent, so that it outlives their crash or kill.
template <class T>
  requires std::is_trivially_destructible_v<T>
class Shared {
 public:
  Shared() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    _value = new (memory) T();
  }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
  ~Shared() { munmap(_value, sizeof(T)); }

  T& operator*() const { return *_value; }
  T* operator->() const { return _value; }

 private:
  T* _value;
};

}  // namespace tavinore::endurance
