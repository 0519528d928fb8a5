// The byte-sum checksum of a 16 MiB target zone beside a plain memchr over the same
// buffer (the memory-read speed of the machine). Target: the sum at no less than a
// quarter of memchr's bytes a second.

#include <benchmark/benchmark.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "shell/checksum.hpp"

namespace {

constexpr std::uint32_t kZone = 16u << 20;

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

void BM_ByteSum(benchmark::State& state) {
  const console::Buffer& buffer = zone_buffer();
  shell::ZoneGlobals zone;
  zone.bufend = kZone - 1;
  for (auto _ : state) benchmark::DoNotOptimize(shell::CalcSum(buffer, zone));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kZone);
}
BENCHMARK(BM_ByteSum)->Unit(benchmark::kMillisecond);

void BM_Memchr(benchmark::State& state) {
  const auto bytes = zone_buffer().bytes(0, kZone);
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(bytes.data(), 0, bytes.size()));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kZone);
}
BENCHMARK(BM_Memchr)->Unit(benchmark::kMillisecond);

}  // namespace
