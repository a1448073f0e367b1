#pragma once

namespace tavinore {

namespace detail {
void AddGlobal(void (*destroy)());
}

// The one T of this run of the game, made on first use. All process-wide state lives in such objects, so that
// DestroyGlobals leaves the process as it was and a test can start the game again.
template <class T>
T& Global() {
  static T* instance = nullptr;
  if (!instance) [[unlikely]] {
    instance = new T();
    detail::AddGlobal([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

// Destroys every global, the newest first.
void DestroyGlobals();

}  // namespace tavinore
