// The byte-sum checksum of a 16 MiB target zone beside a plain memchr over the same
// buffer (the memory-read speed of the machine), in turns within each round (which goes
// first alternates) so that both meet the same load on the machine, each timed by the
// processor time of this thread. Reports the sum's speed as a share of memchr's as
// "vs_memchr": from the best turn of each, which a loaded machine disturbs least, and as
// the median of the rounds' shares; and the vector form the sum runs on. Target: 0.9.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <numeric>
#include <vector>

#include "shell/byte_sums.hpp"
#include "shell/checksum.hpp"

namespace {

constexpr std::uint32_t kZone = 16u << 20;
constexpr int kCallsPerTurn = 2;

const console::Buffer& zone_buffer() {
  static const console::Buffer buffer = [] {
    std::vector<std::uint8_t> bytes(kZone);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t(1));
    for (auto& b : bytes)
      if (b == 0) b = 1;  // no zero byte: memchr reads to the end
    return console::Buffer(std::move(bytes), {0x2000, 0});
  }();
  return buffer;
}

double thread_seconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

template <class Call>
double seconds(Call call) {
  const double begin = thread_seconds();
  for (int i = 0; i < kCallsPerTurn; ++i) call();
  return thread_seconds() - begin;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void ByteSumBesideMemchr(benchmark::State& state) {
  const console::Buffer& buffer = zone_buffer();
  const auto bytes = buffer.bytes(0, kZone);
  shell::ZoneGlobals zone;
  zone.bufend = kZone - 1;
  const auto run_memchr = [&] { return seconds([&] { benchmark::DoNotOptimize(std::memchr(bytes.data(), 0, bytes.size())); }); };
  const auto run_sum = [&] { return seconds([&] { benchmark::DoNotOptimize(shell::CalcSum(buffer, zone)); }); };
  std::vector<double> shares;
  double best_memchr = 1e9, best_sum = 1e9;
  for (auto _ : state) {
    double chr = 0, sum = 0;
    if (shares.size() % 2) {
      chr = run_memchr();
      sum = run_sum();
    } else {
      sum = run_sum();
      chr = run_memchr();
    }
    state.SetIterationTime(sum);
    best_memchr = std::min(best_memchr, chr);
    best_sum = std::min(best_sum, sum);
    shares.push_back(chr / sum);
  }
  state.counters["vs_memchr"] = best_memchr / best_sum;
  state.counters["vs_memchr_median"] = median(shares);
  state.counters["sum_GB_s"] = double(kZone) * kCallsPerTurn / best_sum / 1e9;
  state.counters["memchr_GB_s"] = double(kZone) * kCallsPerTurn / best_memchr / 1e9;
  state.SetLabel(shell::sums::runnable_forms().front().name);
}
BENCHMARK(ByteSumBesideMemchr)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
