#include "platform/port_clock.hpp"

#include <time.h>

namespace platform {
namespace {

std::uint64_t monotonic_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::uint64_t(ts.tv_sec) * 1'000'000'000ull + std::uint64_t(ts.tv_nsec);
}

}  // namespace

MonotonicClock::MonotonicClock() : start_ns_(monotonic_ns()) {}

std::uint64_t MonotonicClock::now_ns() const { return monotonic_ns() - start_ns_; }

void MonotonicClock::wait_until_ns(std::uint64_t deadline_ns) {
  while (now_ns() < deadline_ns) {
  }
}

}  // namespace platform
