#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace tavinore {

static_assert(std::endian::native == std::endian::little, "The package's numbers are little-endian.");

// Bytes that are not what the asset build wrote.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Appends numbers and length-prefixed texts to a buffer. It shares its call shape with BinaryReader, so that
// one function describes a record's layout for both directions.
class BinaryWriter {
 public:
  template <typename... Fields>
  void operator()(const Fields&... fields) {
    (Write(fields), ...);
  }

  std::string bytes;

 private:
  template <typename Number>
    requires std::is_scalar_v<Number>
  void Write(Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void Write(const std::string& text) {
    Write(static_cast<std::uint32_t>(text.size()));
    bytes += text;
  }
};

// Reads what BinaryWriter wrote. Running past the end throws FormatError.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : _rest(bytes) {}

  template <typename... Fields>
  void operator()(Fields&... fields) {
    (Read(fields), ...);
  }

  std::string_view Rest() const { return _rest; }

 private:
  template <typename Number>
    requires std::is_scalar_v<Number>
  void Read(Number& value) {
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
  }

  void Read(std::string& text) {
    std::uint32_t size = 0;
    Read(size);
    text = Take(size);
  }

  std::string_view Take(std::size_t count) {
    if (count > _rest.size()) throw FormatError("it ends too soon");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  std::string_view _rest;
};

}  // namespace tavinore
