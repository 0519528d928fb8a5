#pragma once
// The address space of a process held to a bound above what it holds when the bound is
// set, for a reader run in a death test's child under the limit a user's shell may set.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace memory_limit {

inline constexpr std::uint64_t kReaderBytes = 200000ull * 1024;  // ulimit -v 200000

// From here on the process may map at most `extra` bytes more.
inline bool grow_at_most(std::uint64_t extra) {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  if (!(statm >> pages)) return false;
  const std::uint64_t limit = pages * std::uint64_t(::sysconf(_SC_PAGESIZE)) + extra;
  const rlimit r{limit, limit};
  return ::setrlimit(RLIMIT_AS, &r) == 0;
}

}  // namespace memory_limit
