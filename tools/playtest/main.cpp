/*
 * Runs the game under the control of a script: commands come in on standard input, and each is
 * answered on standard output. ParseOptions checks the command line, then Serve creates the Driver
 * and loops until it stops running or the input ends. Errors go to standard error, so they do not
 * mix with the answers.
 */
#include <cstdlib>
#include <iostream>

#include "platform/host/CommandLine.h"
#include "platform/host/GameRun.h"
#include "playtest/Driver.h"
#include "playtest/Protocol.h"

namespace tavinore {
namespace {

constexpr int kExitUsage = 2;
constexpr std::int64_t kLatestTime = 253'402'300'799;
constexpr std::string_view kUsage =
    "Usage: playtest --data DIR [--seed N] [--time UNIX] [--size WxH] [--lang UsEN] [--offline] [--developer]\n"
    "Reads one command a line and answers each with a line of JSON; docs/playtest.md lists them.\n";

Driver::Options ParseOptions(CommandLine& arguments) {
  Driver::Options options;
  options.dataDirectory = arguments.TakeText("--data").value_or("");
  options.seed = arguments.TakeInteger("--seed").value_or(options.seed);
  options.time = arguments.TakeInteger("--time");
  options.size = arguments.TakeSize("--size").value_or(options.size);
  options.language = arguments.TakeText("--lang").value_or(options.language);
  options.online = !arguments.TakeFlag("--offline");
  options.developer = arguments.TakeFlag("--developer");
  // Comes after all the Take calls, when only arguments that nobody asked for are left.
  arguments.Finish();
  if (options.time && (*options.time < 0 || *options.time > kLatestTime))
    throw UsageError("--time needs Unix seconds between the years 1970 and 9999");
  if (options.dataDirectory.empty()) throw UsageError("--data is required");
  return options;
}

void Serve(Driver::Options options) {
  GameRun::QuitOnSignals();
  Driver driver(std::move(options));
  for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
    // Drops the carriage return of Windows line ends. For an empty line the search gives npos, and
    // npos + 1 wraps to 0, so erasing from there is still valid.
    line.erase(line.find_last_not_of('\r') + 1);
    // The flush of endl matters: a script waiting on a pipe for this answer would otherwise hang.
    std::cout << Answer(driver, line) << std::endl;
  }
  // Also reached when the input ends without a quit command.
  driver.Quit();
}

}  // namespace
}  // namespace tavinore

int main(int argc, char** argv) {
  using namespace tavinore;
  try {
    CommandLine arguments(argc, argv);
    if (arguments.TakeFlag("--help")) {
      std::cout << kUsage;
    } else {
      Serve(ParseOptions(arguments));
    }
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    std::cerr << "playtest: " << error.what() << " (see --help)\n";
    return kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
