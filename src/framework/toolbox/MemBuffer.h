#pragma once

#include <concepts>
#include <cstdint>
#include <span>

#include "framework/toolbox/LittleEndian.h"
#include "platform/crypto/Crypto.h"

namespace tavinore::inline Framework {

// A growable buffer in which a binary message is built. Its positions lie between 0 and its capacity; a
// position, offset or count out of range throws std::out_of_range and changes nothing.
class MemBuffer {
 public:
  explicit MemBuffer(int n32Size);

  int ReadPos() const { return m_n32ReadPos; }
  int WritePos() const { return m_n32WritePos; }
  int GetReadPos() const { return m_n32ReadPos; }
  int GetWritePos() const { return m_n32WritePos; }
  void SetReadPos(int n);
  void SetWritePos(int n);
  int GetBufferSize() const { return static_cast<int>(m_msStream.size()); }
  // The whole capacity, written or not, until the buffer is next resized.
  std::span<std::uint8_t> GetMemBuffer() { return m_msStream; }

  // Both return the position, which stays where it is when the move would pass the capacity.
  int AddReadPos(int n);
  int AddWritePos(int n);
  // Returns the new capacity, or 0, changing nothing, unless that exceeds the write position.
  int Resize(int n);

  // Appends the first `n` bytes.
  void AddData(ByteSpan bytes, int n);
  // Appends as many bytes as the type has, little-endian.
  void Add(std::integral auto value) { AddData(LittleEndian(value), sizeof(value)); }
  // Appends `size` bytes from `offset` on, with zeros for those past the end.
  void Add(ByteSpan bytes, int offset, int size);

 private:
  int Moved(int position, int n) const;

  Bytes m_msStream;
  int m_n32ReadPos = 0;
  int m_n32WritePos = 0;
};

}  // namespace tavinore::inline Framework
