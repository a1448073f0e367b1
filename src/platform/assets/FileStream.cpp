/*
 * Reads a file's bytes through a stream with a large buffer, piece by piece or whole.
 */
#include "platform/assets/FileStream.h"

namespace tavinore {

FileStream::FileStream(const std::filesystem::path& file)
    : _buffer(std::make_unique_for_overwrite<char[]>(kBufferSize)) {
  _file.rdbuf()->pubsetbuf(_buffer.get(), kBufferSize);  // Only before the file is open.
  _file.open(file, std::ios::binary);
  if (!_file) throw AssetError(file.string() + " cannot be opened.");
}

void FileStream::Seek(std::uint64_t position) {
  // A read that hit the end leaves the fail bit set, with which seekg would not move.
  _file.clear();
  _file.seekg(static_cast<std::streamoff>(position));
}

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
  _file.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
  return static_cast<std::size_t>(_file.gcount());
}

std::string FileStream::ReadAll(const std::filesystem::path& file) {
  FileStream stream(file);
  std::string bytes(std::filesystem::file_size(file), '\0');
  // Cut to the bytes that came, in case the file shrank meanwhile.
  bytes.resize(stream.Read(WritableBytes(bytes)));
  return bytes;
}

}  // namespace tavinore
