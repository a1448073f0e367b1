#pragma once

#include <optional>

namespace tavinore {

// The word for a clear, which is both shown and spoken. In the order of their texts.
enum class Praise { Cool, Good, Great, Excellent, Amazing };

// None for a number of lines that no clear can have.
constexpr std::optional<Praise> PraiseFor(int lineCount, bool inFreeze) {
  constexpr int kMostLines = 16;
  if (lineCount < 1 || lineCount > kMostLines) return std::nullopt;
  if (lineCount <= 2) return Praise::Cool;
  if (lineCount == 3) return Praise::Good;
  if (lineCount == 4) return Praise::Great;
  return inFreeze ? Praise::Amazing : Praise::Excellent;
}

}  // namespace tavinore
