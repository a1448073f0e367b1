/*
 * Wraps Nettle's cipher, digests and Base64 and the kernel's random source in functions that take
 * spans, text or a stream and return fresh buffers. Both DES functions set up their key through
 * DesContext, and the decrypting one checks and strips the padding that the encrypting one adds.
 * Nothing is kept between calls.
 */
#include "platform/crypto/Crypto.h"

#include <fmt/format.h>
#include <nettle/base64.h>
#include <nettle/des.h>
#include <nettle/hmac.h>
#include <nettle/md5.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace tavinore::Crypto {
namespace {

constexpr std::size_t kReadChunk = 16384;

des_ctx DesContext(ByteSpan key) {
  if (key.size() != DES_KEY_SIZE) throw std::invalid_argument("a DES key has 8 bytes");
  des_ctx context{};
  des_set_key(&context, key.data());  // Its result only flags the weak keys, which work all the same.
  return context;
}

}  // namespace

Bytes RandomBytes(std::size_t count) {
  Bytes bytes(count);
  // getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the loop
  // goes on until the buffer is full. Other errors throw.
  for (std::size_t filled = 0; filled < count;) {
    const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
    if (got < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "getrandom");
    if (got > 0) filled += got;
  }
  return bytes;
}

std::string ToHex(ByteSpan bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToBase64(ByteSpan bytes) {
  // The macro counts the padding too: one byte takes four characters. The encoder writes no
  // closing zero, so the string has exactly that size.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  if (!bytes.empty()) base64_encode_raw(text.data(), bytes.size(), bytes.data());
  return text;
}

Bytes FromBase64(std::string_view text) {
  base64_decode_ctx context{};
  base64_decode_init(&context);
  Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
  std::size_t length = bytes.size();
  // The update finds characters that do not belong, the final call a text that breaks off early.
  if (base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) == 0 ||
      base64_decode_final(&context) == 0) {
    throw std::invalid_argument("the text is not Base64");
  }
  // The buffer had room for the most that the text could hold: "QQ==" reserves 3 bytes and yields
  // 1.
  bytes.resize(length);
  return bytes;
}

Bytes DesEncrypt(ByteSpan key, ByteSpan plain) {
  const des_ctx context = DesContext(key);
  // Between 1 and 8, never 0, so that the last byte can always be read as padding: 5 bytes get
  // three of value 3, and 8 bytes get eight of value 8.
  const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
  Bytes bytes(plain.begin(), plain.end());
  bytes.resize(plain.size() + padding, static_cast<std::uint8_t>(padding));
  des_encrypt(&context, bytes.size(), bytes.data(), bytes.data());
  return bytes;
}

Bytes DesDecrypt(ByteSpan key, ByteSpan cipher) {
  const des_ctx context = DesContext(key);
  // Even an empty plain text encrypts to one block, so an empty cipher text is malformed.
  if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
    throw std::invalid_argument("the cipher text is not a whole number of blocks");
  }
  Bytes bytes(cipher.size());
  des_decrypt(&context, bytes.size(), bytes.data(), cipher.data());
  const std::uint8_t padding = bytes.back();
  // The range is checked before the count, which would otherwise step back beyond the last block
  // and perhaps out of the buffer.
  if (padding == 0 || padding > DES_BLOCK_SIZE ||
      std::count(bytes.end() - padding, bytes.end(), padding) != padding) {
    throw std::invalid_argument("bad padding: the key is wrong or the cipher text is damaged");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

Bytes Md5(std::istream& stream) {
  md5_ctx context{};
  md5_init(&context);
  std::array<char, kReadChunk> chunk{};
  while (stream) {
    stream.read(chunk.data(), chunk.size());
    // The last read usually comes up short and fails the stream, yet the bytes it did get belong
    // to the digest.
    md5_update(&context, stream.gcount(), reinterpret_cast<const std::uint8_t*>(chunk.data()));
  }
  // Only the end of the data is a good reason to stop. A stream that had failed earlier without
  // reaching it skips the loop and is caught here.
  if (stream.bad() || !stream.eof()) throw std::runtime_error("the data to digest cannot be read");
  Bytes digest(MD5_DIGEST_SIZE);
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

Bytes HmacSha1(ByteSpan key, ByteSpan content) {
  hmac_sha1_ctx context{};
  hmac_sha1_set_key(&context, key.size(), key.data());
  // An empty span may carry a null pointer, and no content needs no update.
  if (!content.empty()) hmac_sha1_update(&context, content.size(), content.data());
  Bytes digest(SHA1_DIGEST_SIZE);
  hmac_sha1_digest(&context, digest.size(), digest.data());
  return digest;
}

}  // namespace tavinore::Crypto
