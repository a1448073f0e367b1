#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavinore {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Ciphers, digests and encodings. Malformed input throws std::invalid_argument.
namespace Crypto {

// From the operating system's random source.
Bytes RandomBytes(std::size_t count);

std::string ToHex(ByteSpan bytes);  // Lower case.
// The standard alphabet, with padding.
std::string ToBase64(ByteSpan bytes);
Bytes FromBase64(std::string_view text);

// DES in ECB mode with PKCS#7 padding, under a key of 8 bytes. It keeps nothing secret nowadays: it is here
// for peers that speak it.
Bytes DesEncrypt(ByteSpan key, ByteSpan plain);
Bytes DesDecrypt(ByteSpan key, ByteSpan cipher);

// Of everything left in the stream. Throws std::runtime_error when that cannot be read.
Bytes Md5(std::istream& stream);
Bytes HmacSha1(ByteSpan key, ByteSpan content);

}  // namespace Crypto
}  // namespace tavinore
