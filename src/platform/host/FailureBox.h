#pragma once

#include <string>

namespace tavinore {

// Shows a player who started the game from a desktop, and so sees no standard error, why it has ended. The
// box is a short-lived process of its own, so that an unattended run never waits for a click. Call it last.
void ShowFailureBox(const std::string& title, const std::string& message);

}  // namespace tavinore
