#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// For checking what was loaded: a saved record or a configuration file. A failed check throws.
namespace tavinore {

inline void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error(std::string(otherwise));
}

template <class T>
void RequireInRange(T value, std::type_identity_t<T> min, std::type_identity_t<T> max,
                    std::string_view name) {
  if (value < min || value > max) throw std::runtime_error(std::string(name) + " is out of range");
}

template <class T>
void RequireAtLeast(T value, std::type_identity_t<T> min, std::string_view name) {
  RequireInRange(value, min, value, name);
}

}  // namespace tavinore
