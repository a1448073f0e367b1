#pragma once

#include "bench/Report.h"

// What the game promises about its speed and size (docs/testing.md).
namespace tavinore::Budgets {

constexpr double kFrameMilliseconds = 16;

void Frames(Report& report);
void Screens(Report& report);
void Start(Report& report);
void Growth(Report& report);
void Flush(Report& report);
void Install(Report& report);
void Playtest(Report& report);

// What Start runs in a process of its own, to see how much memory that takes.
void Tour();

}  // namespace tavinore::Budgets
