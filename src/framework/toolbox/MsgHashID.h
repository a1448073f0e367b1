#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavinore::inline Framework {

// Message identifiers: a CRC-style hash of the message's name, and the way back from the hash to the name.
class MsgHashID {
 public:
  // Builds the table, once. Hashing does so itself when nobody has.
  static void Init();
  // Never negative. Throws std::invalid_argument when another name has the same hash, since the two messages
  // could not be told apart.
  static std::int64_t StringHash(std::string_view s);
  // Throws std::out_of_range for a hash that StringHash has not returned.
  static std::string HashToString(std::int64_t hash);
};

}  // namespace tavinore::inline Framework
