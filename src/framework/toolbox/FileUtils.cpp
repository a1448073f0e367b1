/*
 * Hashes, clears, reads and writes files, reporting stream failures through RequireGood. Reading
 * picks a decoder by the byte-order mark, gathers code points and encodes them as UTF-8. Reads and
 * writes run in the background on their own copies of the path and data.
 */
#include "framework/toolbox/FileUtils.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/Utf8.h"
#include "platform/crypto/Crypto.h"
#include "platform/task/Background.h"

namespace tavinore::inline Framework {
namespace {

using namespace std::string_view_literals;

struct WideEncoding {
  std::string_view mark;  // As long as one code unit.
  bool bigEndian = false;
};

// UTF-32 comes first: its little-endian mark begins with that of UTF-16.
constexpr std::array<WideEncoding, 4> kWideEncodings{
    {{"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}}};
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = U'\uFFFD';

constexpr bool IsLeadSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}
constexpr bool IsTrailSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

// Builds code points from units as wide as the mark, which the caller has already removed.
std::u32string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
  const std::size_t width = encoding.mark.size();
  std::u32string text;
  for (; bytes.size() >= width; bytes.remove_prefix(width)) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
      // Little-endian units are read from their last byte back, so the bytes 3D D8 give 0xD83D.
      unit = unit << 8 | static_cast<std::uint8_t>(bytes[encoding.bigEndian ? i : width - 1 - i]);
    }
    // The lead half is already in the text and is replaced by the whole character: 0xD83D and
    // 0xDE00 give 0x1F600. That is no longer a lead, so a further trail cannot join it.
    if (IsTrailSurrogate(unit) && !text.empty() && IsLeadSurrogate(text.back())) {
      text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit & 0x3FF));
    } else {
      text += unit;
    }
  }
  // This waits until the end because a lead half counts as unpaired only once the next unit is
  // known.
  for (char32_t& point : text) {
    if (IsLeadSurrogate(point) || IsTrailSurrogate(point) || point > 0x10FFFF) point = kReplacement;
  }
  // Leftover bytes too few for a unit become a single replacement character.
  if (!bytes.empty()) text += kReplacement;
  return text;
}

std::u32string DecodeText(std::string_view bytes) {
  for (const WideEncoding& encoding : kWideEncodings) {
    if (bytes.starts_with(encoding.mark)) return DecodeWide(bytes.substr(encoding.mark.size()), encoding);
  }
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  return Utf8::Decode(bytes);
}

void RequireGood(const std::ios& file, const std::filesystem::path& path) {
  // Call this right after the file operation, before anything else can overwrite errno.
  if (!file) throw std::system_error(errno, std::generic_category(), path.string());
}

std::ifstream OpenToRead(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  RequireGood(file, path);
  return file;
}

}  // namespace

std::string FileUtils::GetMD5(const std::filesystem::path& path) {
  // A directory also gives the empty string, not an error.
  if (!std::filesystem::is_regular_file(path)) return {};
  std::ifstream file = OpenToRead(path);
  return Crypto::ToHex(Crypto::Md5(file));
}

void FileUtils::ReClearDirectory(const std::filesystem::path& path) {
  if (std::filesystem::is_directory(path)) std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

Task<std::string> FileUtils::ReadFileAsync(std::filesystem::path filePath) {
  return InBackground([path = std::move(filePath)](const std::stop_token&) {
    std::ifstream file = OpenToRead(path);
    return Utf8::Encode(DecodeText(std::string(std::istreambuf_iterator<char>(file), {})));
  });
}

Task<> FileUtils::WriteFileAsync(std::filesystem::path filePath, std::string data) {
  return InBackground([path = std::move(filePath), text = std::move(data)](const std::stop_token&) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes what is still buffered, so it must precede the check, or a full disk could
    // go unnoticed. Stream errors persist, so this one check also covers opening and writing.
    file.close();
    RequireGood(file, path);
  });
}

}  // namespace tavinore::inline Framework
