#pragma once

#include <string>
#include <string_view>

namespace tavinore {

class Driver;

// Carries out one line of a script (docs/playtest.md) and gives the answer, one line of JSON. It never
// throws.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace tavinore
