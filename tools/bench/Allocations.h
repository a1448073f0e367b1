#pragma once

#include <cstddef>

namespace tavinore {

// How often this thread has called operator new.
std::size_t AllocationCount();

}  // namespace tavinore
