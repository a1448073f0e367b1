/*
 * Runs the named parts in the order of a fixed table, or all of them, and lets the targets missed
 * in one shared Report decide the exit code. The benchmark library first takes its own options out
 * of the arguments, so that what is left is part names, or --tour alone, which runs the tour in
 * place of the parts.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "bench/Budgets.h"

namespace tavinore {
namespace {

struct Part {
  std::string_view name;
  void (*run)(Report&);
};

constexpr auto kParts = std::to_array<Part>({
    {"start", Budgets::Start},
    {"frames", Budgets::Frames},
    {"screens", Budgets::Screens},
    {"growth", Budgets::Growth},
    {"flush", Budgets::Flush},
    {"install", Budgets::Install},
    {"playtest", Budgets::Playtest},
    {"rules", [](Report&) { benchmark::RunSpecifiedBenchmarks(); }},
});

void PrintUsage() {
  fmt::print(
      "Usage: bench [PART]... [--benchmark_OPTION]...\nThe parts, of which all run unless some are named:");
  for (const Part& part : kParts) fmt::print(" {}", part.name);
  fmt::print("\n");
}

int Run(const std::vector<std::string_view>& wanted) {
  const auto isPart = [](std::string_view name) { return std::ranges::count(kParts, name, &Part::name) > 0; };
  // One unknown name stops the run before a part has started. An empty list passes, as all_of
  // holds for it.
  if (!std::ranges::all_of(wanted, isPart)) {
    PrintUsage();
    return EXIT_FAILURE;
  }
  Report report;
  for (const Part& part : kParts) {
    // A name given twice runs once: "flush start start" runs start and then flush.
    if (!wanted.empty() && std::ranges::count(wanted, part.name) == 0) continue;
    fmt::print("== {}\n", part.name);
    part.run(report);
  }
  fmt::print("Targets missed: {}\n", report.Misses());
  return report.Misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tavinore

int main(int argc, char** argv) {
  using namespace tavinore;
  try {
    benchmark::Initialize(&argc, argv, PrintUsage);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Beside other arguments, --tour goes to Run, which knows no such part and prints the usage.
    if (arguments != std::vector<std::string_view>{"--tour"}) return Run(arguments);
    Budgets::Tour();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
