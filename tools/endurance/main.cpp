/*
 * Reads the command line, runs the one trial it names and turns the result into an exit code. That
 * is success when no case failed, kExitUsage with the usage text for a UsageError, and plain
 * failure for failed cases or another exception.
 */
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <map>

#include "endurance/Trial.h"
#include "platform/host/CommandLine.h"

namespace tavinore::endurance {
namespace {

constexpr int kExitUsage = 2;
constexpr std::string_view kUsage =
    "Usage: endurance play|kill|resume|records|config|package [--seed N] [--cases N] [--frames N]\n"
    "Tries to break the game; docs/testing.md says how.\n";

bool Run(CommandLine arguments) {
  Trial::Settings settings;
  // An option left out falls back on the field's own value, so the defaults stay in
  // Trial::Settings alone.
  settings.seed = arguments.TakeInteger("--seed").value_or(settings.seed);
  settings.cases = static_cast<int>(arguments.TakeInteger("--cases").value_or(settings.cases));
  settings.frames = static_cast<int>(arguments.TakeInteger("--frames").value_or(settings.frames));
  const std::map<std::string_view, void (*)(Trial&)> trials{
      {"play", PlayAtRandom},   {"kill", KillAtRandom},        {"resume", ResumeMidMove},
      {"records", FuzzRecords}, {"config", FuzzConfiguration}, {"package", FuzzPackage}};
  // The first name found runs and returns, so leaving the loop means that no trial was named.
  for (const auto& [name, run] : trials) {
    if (!arguments.TakeFlag(name)) continue;
    arguments.Finish();
    // A seed must give the same days wherever it is run.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ before the trial starts, so processes forked later
    // inherit it.
    tzset();
    Trial trial(settings);
    run(trial);
    return trial.Report();
  }
  throw UsageError("name a trial");
}

}  // namespace
}  // namespace tavinore::endurance

int main(int argc, char** argv) {
  using namespace tavinore;
  try {
    return endurance::Run(CommandLine(argc, argv)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const UsageError& error) {
    std::cerr << "endurance: " << error.what() << '\n' << endurance::kUsage;
    return endurance::kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << "endurance: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
