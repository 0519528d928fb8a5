// Port transfers a second through the simulated programmer, trace off, called
// through the PortBus interface as the programs call it. Target: 20 million a
// second (twenty times a 1 MHz bus).

#include <benchmark/benchmark.h>

#include <memory>

#include "sim/programmer.hpp"

namespace {

constexpr std::uint16_t kBase = 0x2E0;

// A part that answers every pin change, as the busier chip models do.
class Follower final : public sim::ChipModel {
 public:
  void latch_changed(sim::Socket& socket, std::uint8_t code) override {
    if (code == sim::latch::kTtl) socket.drive(0xFF00, std::uint64_t(socket.latch(code)) << 8);
  }
};

// One pass: a byte on pins 1-8, a strobe on pin 17 low and high, the pins 9-16 read:
// 8 transfers.
void run(benchmark::State& state, platform::PortBus& bus) {
  std::uint8_t value = 0;
  std::uint8_t sum = 0;
  for (auto _ : state) {
    bus.out(kBase, 0xE0);
    bus.out(kBase + 2, value++);
    bus.out(kBase, 0xE2);
    bus.out(kBase + 2, 0xFE);
    bus.out(kBase + 2, 0xFF);
    bus.out(kBase, 0xE1);
    sum += bus.in(kBase + 2);
    sum += bus.in(kBase + 2);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * 8);
}

void BM_EmptySocket(benchmark::State& state) {
  auto bus = std::make_unique<sim::SimulatedProgrammer>();
  run(state, *bus);
}
BENCHMARK(BM_EmptySocket);

void BM_PartInSocket(benchmark::State& state) {
  auto bus = std::make_unique<sim::SimulatedProgrammer>();
  bus->plug(std::make_unique<Follower>());
  run(state, *bus);
}
BENCHMARK(BM_PartInSocket);

}  // namespace
