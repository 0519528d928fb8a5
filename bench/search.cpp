// The buffer editor's search (S and B) over a 16 MiB buffer for a 4-byte pattern that is
// absent, beside memmem over the same bytes in the same run. Target: the search takes
// at most twice memmem's time; the ratio is reported as the counter "vs_memmem".

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "console/buffer_tools.hpp"

namespace {

constexpr std::uint32_t kBuffer = 16u << 20;
constexpr std::uint8_t kPattern[] = {0xDE, 0xAD, 0xBE, 0xEF};

const console::Buffer& buffer() {
  static const console::Buffer b = [] {
    std::vector<std::uint8_t> bytes(kBuffer);
    std::mt19937 random(7);
    for (auto& byte : bytes) byte = std::uint8_t(random());
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)  // the pattern's first two bytes never meet
      if (bytes[i] == kPattern[0] && bytes[i + 1] == kPattern[1]) bytes[i + 1] = 0;
    return console::Buffer(std::move(bytes), {0x2000, 0});
  }();
  return b;
}

std::size_t editor_search() {
  std::size_t found = 0;
  console::BufferTools::search(buffer(), 0, kBuffer - 1, kPattern, [&](std::uint32_t) { ++found; });
  return found;
}

const void* plain_memmem() {
  const auto bytes = buffer().bytes(0, kBuffer);
  return ::memmem(bytes.data(), bytes.size(), kPattern, sizeof kPattern);
}

void BM_EditorSearch(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(editor_search());
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kBuffer);
}
BENCHMARK(BM_EditorSearch)->Unit(benchmark::kMillisecond);

void BM_Memmem(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(plain_memmem());
  state.SetBytesProcessed(std::int64_t(state.iterations()) * kBuffer);
}
BENCHMARK(BM_Memmem)->Unit(benchmark::kMillisecond);

// Both in turn, each iteration; the best time of each over the run.
void BM_SearchVsMemmem(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  double best_search = 1e9, best_memmem = 1e9;
  for (auto _ : state) {
    auto t0 = clock::now();
    benchmark::DoNotOptimize(editor_search());
    auto t1 = clock::now();
    benchmark::DoNotOptimize(plain_memmem());
    auto t2 = clock::now();
    best_search = std::min(best_search, std::chrono::duration<double>(t1 - t0).count());
    best_memmem = std::min(best_memmem, std::chrono::duration<double>(t2 - t1).count());
  }
  state.counters["search_ms"] = best_search * 1e3;
  state.counters["memmem_ms"] = best_memmem * 1e3;
  state.counters["vs_memmem"] = best_search / best_memmem;
  if (best_search > 2 * best_memmem) state.SkipWithError("the search takes more than twice memmem's time");
}
BENCHMARK(BM_SearchVsMemmem)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
