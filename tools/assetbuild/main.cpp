/*
 * Passes the command line to BuildAssets and turns the outcome into an exit code: 2 for missing
 * arguments, 1 for reported problems or an exception, 0 otherwise.
 */
#include <iostream>

#include "assetbuild/AssetBuild.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "Usage: assetbuild SOURCES CACHE OUTPUT [GENERATED...]\n";
    return 2;
  }
  try {
    const auto problems =
        tavinore::assetbuild::BuildAssets({argv[1], argv[2], argv[3], {argv + 4, argv + argc}});
    for (const std::string& message : problems.Messages()) std::cerr << message << '\n';
    return problems.Messages().empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "assetbuild: " << error.what() << '\n';
    return 1;
  }
}
