/*
 * Hashes message names with a lookup table and remembers each name under its hash. StringHash
 * fills the dictionary that HashToString searches, so a name must be hashed before its hash can be
 * turned back.
 */
#include "framework/toolbox/MsgHashID.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Global.h"
#include "platform/core/Utf8.h"

namespace tavinore::inline Framework {
namespace {

constexpr std::uint32_t crcPOLY = 0x04C11DB7;

struct Hashes {
  std::array<std::uint32_t, 256> crcTable{};
  bool crcTableInitialized = false;
  std::unordered_map<std::int64_t, std::string> dict;

  void initCRCTable() {
    for (std::uint32_t i = 0; i < crcTable.size(); ++i) {
      std::uint32_t entry = i << 24;
      // The top bit, 0 or 1, decides whether the polynomial is mixed in. Entry 1 shifts up to the
      // top bit in seven rounds and becomes crcPOLY in the eighth.
      for (int bit = 0; bit < 8; ++bit) entry = (entry << 1) ^ ((entry >> 31) * crcPOLY);
      crcTable[i] = entry;
    }
    crcTableInitialized = true;
  }
};

}  // namespace

void MsgHashID::Init() {
  if (auto& hashes = Global<Hashes>(); !hashes.crcTableInitialized) hashes.initCRCTable();
}

std::int64_t MsgHashID::StringHash(std::string_view s) {
  Init();
  auto& hashes = Global<Hashes>();
  // The table shifts left and this loop right, so it is no standard CRC; peers compute the same.
  std::uint32_t crc = 0;
  for (const char16_t unit : Utf8::ToUtf16(s)) crc = hashes.crcTable[(unit ^ crc) & 0xFF] ^ (crc >> 8);
  // Widening before abs matters for 0x80000000, whose magnitude 2147483648 does not fit in 32
  // signed bits. A crc of 0xFFFFFFFF gives 1.
  const std::int64_t hash = std::abs(std::int64_t{static_cast<std::int32_t>(crc)});

  // An existing entry is kept, so hashing the same name again passes and a different name throws.
  if (const std::string& name = hashes.dict.try_emplace(hash, s).first->second; name != s) {
    throw std::invalid_argument(fmt::format("the messages {} and {} have the same hash", name, s));
  }
  return hash;
}

std::string MsgHashID::HashToString(std::int64_t hash) {
  const auto& dict = Global<Hashes>().dict;
  const auto found = dict.find(static_cast<std::uint32_t>(hash));
  if (found == dict.end()) throw std::out_of_range(fmt::format("no message has the hash {}", hash));
  return found->second;
}

}  // namespace tavinore::inline Framework
