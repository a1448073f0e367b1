#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace tavinore {

// Base of everything a Ref can point to.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}  // A copy is another object: no handle points to it yet.
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 protected:
  // From here on every handle to this object, old or new, is dead.
  void KillHandles();

 private:
  template <class T>
  friend class Ref;

  // Outlives the object for as long as a handle remains.
  struct Life {
    int owners = 1;
    bool alive = true;
  };
  Life* ShareLife() const;
  static void Release(Life* life) {
    if (life && --life->owners == 0) delete life;
  }
  [[noreturn]] static void ThrowDeadHandle();

  mutable Life* _life = nullptr;
};

// A checked handle that owns nothing. It tests false when it is empty or its object is gone, and using it
// then throws, which ends the task or handler that did so and is logged.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _life(object ? object->ShareLife() : nullptr) {}
  Ref(const Ref& other) : _object(other._object), _life(other._life) { Retain(); }
  Ref(Ref&& other) noexcept
      : _object(std::exchange(other._object, nullptr)), _life(std::exchange(other._life, nullptr)) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(_object, other._object);
    std::swap(_life, other._life);
    return *this;
  }
  ~Ref() { Object::Release(_life); }

  T* Get() const { return *this ? _object : nullptr; }
  T* operator->() const {
    if (!*this) Object::ThrowDeadHandle();
    return _object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _life && _life->alive; }

  // Empty when the object is of another kind.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }
  template <class Other>
  bool operator==(const Ref<Other>& other) const {
    return Get() == other.Get();
  }

 private:
  void Retain() {
    if (_life) ++_life->owners;
  }

  T* _object = nullptr;
  Object::Life* _life = nullptr;
};

}  // namespace tavinore
