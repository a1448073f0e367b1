#pragma once

#include <string_view>

#include "framework/toolbox/DesEncrypt.h"

namespace tavinore::inline Framework {

// The text cipher, and the keyed hash that signs a message.
class EncrypUtils : public DesEncrypt {
 public:
  // HMAC-SHA1, 20 bytes, whatever the name says: peers rely on it.
  static Bytes HmacSHA256(std::string_view keys, ByteSpan content) {
    return Crypto::HmacSha1(BytesOf(keys), content);
  }
};

}  // namespace tavinore::inline Framework
