/*
 * Stands in for the C library's pthread_create and get_nprocs and passes calls on to the real
 * ones. Refusal and ReportedCores merely set atomics that these two functions consult, so their
 * effect reaches all threads of the process.
 */
#include "support/threads/ThreadLimit.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <sys/sysinfo.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace tavinore::ThreadLimit {
namespace {

// A count and not a flag, so that Refusals may overlap.
std::atomic<int> refusals = 0;
// Below 0 means that the real answer goes through; 0 is itself a value to report.
std::atomic<int> reportedCores = -1;
std::atomic<int> started = 0;

template <class Function>
Function* Next(const char* name) {
  // RTLD_NEXT looks behind this library; a plain lookup could find the function below again and
  // recurse without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Whether the C++ library asks, directly or through a sanitizer that stands between.
bool AskedByTheLibrary() {
  constexpr int kCallers = 4;
  std::array<void*, kCallers + 1> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  // Frame 0 is this function itself, hence the extra entry in the array.
  for (int frame = 1; frame < count; ++frame) {
    Dl_info place{};
    if (dladdr(frames[frame], &place) != 0 && place.dli_fname && std::strstr(place.dli_fname, "libstdc++")) {
      return true;
    }
  }
  return false;
}

}  // namespace

Refusal::Refusal() {
  ++refusals;
}

Refusal::~Refusal() {
  --refusals;
}

ReportedCores::ReportedCores(int cores) {
  reportedCores = cores;
}

ReportedCores::~ReportedCores() {
  reportedCores = -1;
}

int Started() {
  return started;
}

}  // namespace tavinore::ThreadLimit

namespace limit = tavinore::ThreadLimit;

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) noexcept {
  static auto* const next = limit::Next<decltype(pthread_create)>("pthread_create");
  const bool fromTheLibrary = limit::AskedByTheLibrary();
  // EAGAIN is the code for a lack of resources, which std::thread turns into a std::system_error.
  if (fromTheLibrary && limit::refusals > 0) return EAGAIN;
  const int error = next(thread, attributes, start, argument);
  if (fromTheLibrary && error == 0) ++limit::started;
  return error;
}

extern "C" int get_nprocs() noexcept {
  static auto* const next = limit::Next<decltype(get_nprocs)>("get_nprocs");
  const int cores = limit::reportedCores;
  return cores >= 0 ? cores : next();
}
