#pragma once

#include <cstddef>

namespace tavinore {

// How often this thread has called operator new; always 0 where it is not counted.
#ifdef TAVINORE_UNCOUNTED_ALLOCATIONS
inline std::size_t AllocationCount() {
  return 0;
}
#else
std::size_t AllocationCount();
#endif

}  // namespace tavinore
