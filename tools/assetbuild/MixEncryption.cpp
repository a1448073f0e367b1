/*
 * Picks one of two scramblings at random for each bundle and returns it with the key and the new
 * bytes.
 */
#include "assetbuild/MixEncryption.h"

#include <random>

namespace tavinore::assetbuild {
namespace {

int Draw(int min, int max) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution(min, max)(generator);
}

}  // namespace

MixEncryption::Result MixEncryption::Encrypt(std::string bundle) {
  if (Draw(0, 1) == 0)
    return {BundleMethod::FileOffset, kFileOffset, std::string(kFileOffset, '\0') + bundle};
  // Starts at 1, since XOR with 0 would change nothing. The same XOR applied again restores the
  // bytes.
  const auto key = static_cast<std::uint8_t>(Draw(1, kMaxKey));
  for (char& byte : bundle) byte = static_cast<char>(byte ^ key);
  return {BundleMethod::Stream, key, std::move(bundle)};
}

}  // namespace tavinore::assetbuild
