/*
 * Builds a message in a byte vector whose size is the capacity. Each Add ends in AddData, which
 * grows the vector through Resize when needed and advances the write position.
 */
#include "framework/toolbox/MemBuffer.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tavinore::inline Framework {
namespace {

// The 64-bit parameter lets callers pass sums that would overflow an int.
int InRange(std::int64_t value, std::int64_t highest = std::numeric_limits<int>::max()) {
  if (value < 0 || value > highest) {
    throw std::out_of_range(fmt::format("MemBuffer: {} is not within 0 to {}", value, highest));
  }
  return static_cast<int>(value);
}

}  // namespace

MemBuffer::MemBuffer(int n32Size) : m_msStream(InRange(n32Size)) {}

void MemBuffer::SetReadPos(int n) {
  m_n32ReadPos = InRange(n, GetBufferSize());
}

void MemBuffer::SetWritePos(int n) {
  m_n32WritePos = InRange(n, GetBufferSize());
}

int MemBuffer::AddReadPos(int n) {
  return m_n32ReadPos = Moved(m_n32ReadPos, n);
}

int MemBuffer::AddWritePos(int n) {
  return m_n32WritePos = Moved(m_n32WritePos, n);
}

int MemBuffer::Moved(int position, int n) const {
  // With capacity 10 and position 8, moving by 2 gives 10, by 3 stays at 8, and by -9 throws.
  return n > GetBufferSize() - position ? position : InRange(position + n);
}

int MemBuffer::Resize(int n) {
  if (n <= m_n32WritePos) return 0;
  // Cutting back to the write position first makes everything after it zero once the buffer grows
  // again.
  m_msStream.resize(m_n32WritePos);
  m_msStream.resize(n);
  m_n32ReadPos = std::min(m_n32ReadPos, n);
  return n;
}

void MemBuffer::AddData(ByteSpan bytes, int n) {
  // Copied first, since the bytes may be this buffer's own.
  const Bytes data(bytes.begin(), bytes.begin() + InRange(n, std::ssize(bytes)));
  // Grows by twice the addition: capacity 10, position 8 and 3 new bytes give 16.
  if (n > GetBufferSize() - m_n32WritePos) Resize(InRange(GetBufferSize() + std::int64_t{2} * n));
  std::ranges::copy(data, m_msStream.begin() + m_n32WritePos);
  m_n32WritePos += n;
}

void MemBuffer::Add(ByteSpan bytes, int offset, int size) {
  // An offset past the end leaves nothing to copy. Offset 2 and size 4 on the bytes 7, 8, 9 append
  // 9, 0, 0, 0.
  const ByteSpan rest = bytes.subspan(std::min<std::size_t>(InRange(offset), bytes.size()));
  Bytes padded(InRange(size));
  std::copy_n(rest.begin(), std::min(rest.size(), padded.size()), padded.begin());
  for (const std::uint8_t byte : padded) Add(byte);
}

}  // namespace tavinore::inline Framework
