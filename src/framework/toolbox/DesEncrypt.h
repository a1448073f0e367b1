#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Crypto.h"

namespace tavinore::inline Framework {

// Text for a server that speaks DES (ECB, PKCS#7 padding, a key of 8 bytes), carried as Base64. A malformed
// key, a wrong key or a damaged text throws std::invalid_argument.
class DesEncrypt {
 public:
  // Without a key the input is only encoded.
  static std::string EncryptString(ByteSpan inputByteArray, std::optional<ByteSpan> sKey);
  // The key is required.
  static std::string DecryptString(std::string_view pToDecrypt, std::optional<ByteSpan> sKey);
};

}  // namespace tavinore::inline Framework
