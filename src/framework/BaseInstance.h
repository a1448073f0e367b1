#pragma once

#include "platform/core/Global.h"

namespace tavinore::inline Framework {

// The base of every manager: one T for the run, made on first use and then set up by its own InitSelf, which
// must not read its own Instance.
template <class T>
class BaseInstance {
 public:
  BaseInstance(const BaseInstance&) = delete;
  BaseInstance& operator=(const BaseInstance&) = delete;

  static T& Instance() { return Global<Holder>().manager; }

  // A manager hides these with its own where it has work to do. The start-up calls Init, once.
  void InitSelf() {}
  void Init() {}

 protected:
  BaseInstance() = default;
  ~BaseInstance() = default;

 private:
  struct Holder {
    Holder() { manager.InitSelf(); }
    T manager;
  };
};

// The base of a behaviour that belongs to the scene: it is not made on demand but published when it wakes.
template <class T>
class BaseMonoInstance {
 public:
  // Null before the behaviour has woken.
  static T* Instance() { return Global<Published>().behaviour; }

 protected:
  void Awake() { Global<Published>().behaviour = static_cast<T*>(this); }

 private:
  struct Published {
    T* behaviour = nullptr;
  };
};

}  // namespace tavinore::inline Framework
