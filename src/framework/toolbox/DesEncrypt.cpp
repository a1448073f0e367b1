/*
 * Encrypts and then encodes as Base64; decrypting undoes the two steps in reverse order.
 */
#include "framework/toolbox/DesEncrypt.h"

#include <stdexcept>

#include "platform/core/Utf8.h"

namespace tavinore::inline Framework {

std::string DesEncrypt::EncryptString(ByteSpan inputByteArray, std::optional<ByteSpan> sKey) {
  if (!sKey) return Crypto::ToBase64(inputByteArray);
  return Crypto::ToBase64(Crypto::DesEncrypt(*sKey, inputByteArray));
}

std::string DesEncrypt::DecryptString(std::string_view pToDecrypt, std::optional<ByteSpan> sKey) {
  if (!sKey) throw std::invalid_argument("decrypting needs a key");
  const Bytes plain = Crypto::DesDecrypt(*sKey, Crypto::FromBase64(pToDecrypt));
  // The bytes go through code points and back, so the result is what Utf8 encodes, not a direct
  // copy of the decrypted bytes.
  return Utf8::Encode(Utf8::Decode(std::string(plain.begin(), plain.end())));
}

}  // namespace tavinore::inline Framework
