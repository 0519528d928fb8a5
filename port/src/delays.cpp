#include "port/delays.hpp"

namespace port {
namespace {

// Step 7: each factor from q, in this order; the first zero quotient ends the calibration.
struct Fraction {
  DelayId id;
  std::uint32_t divisor;
  std::uint16_t add;
};
constexpr Fraction kFractions[] = {
    {DelayId::dly05m, 2, 0},   {DelayId::dly02m, 5, 0},  {DelayId::dly01m, 10, 1},
    {DelayId::dly50u, 20, 0},  {DelayId::dly20u, 50, 0}, {DelayId::dly10u, 100, 0},
};

// Step 6: multiples of q.
struct Multiple {
  DelayId id;
  std::uint32_t times;
};
constexpr Multiple kMultiples[] = {
    {DelayId::dly1m, 1},   {DelayId::dly50m, 50}, {DelayId::dly40m, 40}, {DelayId::dly30m, 30},
    {DelayId::dly20m, 20}, {DelayId::dly10m, 10}, {DelayId::dly5m, 5},   {DelayId::dly4m, 4},
    {DelayId::dly3m, 3},   {DelayId::dly2m, 2},
};

// The never-calibrated delays as two calibrated ones back to back.
struct Composite {
  DelayId id, first, second;
};
constexpr Composite kComposites[] = {
    {DelayId::dly04m, DelayId::dly02m, DelayId::dly02m},
    {DelayId::dly03m, DelayId::dly02m, DelayId::dly01m},
    {DelayId::dly40u, DelayId::dly20u, DelayId::dly20u},
    {DelayId::dly30u, DelayId::dly20u, DelayId::dly10u},
};

constexpr std::uint16_t kCnthiLimit = 49;

}  // namespace

std::optional<DelayId> delay_array(unsigned index) {
  if (index == 0 || index > unsigned(kFactorCount)) return std::nullopt;
  return DelayId(index - 1);
}

std::uint32_t tmdly_tick_reads(std::uint16_t factor, Generation generation, std::uint8_t flag) {
  switch (generation) {
    case Generation::AlwaysReads:
      return tmdly_passes(factor);
    case Generation::FlagTested:
      return flag == 1 ? tmdly_passes(factor) : 0;
    case Generation::MemoryRead:
      break;
  }
  return factor == 0 ? 0x10000u : factor;
}

std::uint32_t calibrate_factors(std::uint32_t reads_per_tick, std::uint16_t divisor,
                                DelayFactors& factors) {
  const std::uint32_t q = reads_per_tick / divisor;
  if (q == 0) return 0;
  for (const Multiple& m : kMultiples) factors[factor_index(m.id)] = std::uint16_t(q * m.times);
  for (const Fraction& f : kFractions) {
    const std::uint32_t part = q / f.divisor;
    if (part == 0) break;
    factors[factor_index(f.id)] = std::uint16_t(part + f.add);
  }
  return q;
}

std::optional<std::uint32_t> count_tick_reads(const TickReader& read, Generation generation,
                                              TickWords& words) {
  auto split = [&words](std::uint32_t ticks) {
    words.TMHI = std::uint16_t(ticks >> 16);
    words.TMLO = std::uint16_t(ticks);
  };
  const std::uint32_t first = read();
  split(first);
  std::uint32_t edge = read();
  while (edge == first) edge = read();
  split(edge);

  std::uint16_t count = 0;
  while (read() == edge) {
    if (generation != Generation::MemoryRead) {
      if (count != 0xFFFF) ++count;
      continue;
    }
    if (++count == 0 && ++words.CNTHI >= kCnthiLimit) return std::nullopt;
  }
  const std::uint32_t high = generation == Generation::MemoryRead ? words.CNTHI : 0;
  return high * 0x10000u + count + 1;
}

bool calibration_skipped_at_start(const EditionBlock& words) {
  return words.layout == 4 ? words.mach_kind == 1 : words.Computer == 2;
}

int Delays::chkclk() {
  if (profile_.has_flag()) words_.CMPMFG = 1;
  const TickReader read = [this] {
    clock_.wait_step_ns(kTickReadNs, "chkclk");
    return clock_.bios_ticks();
  };
  const auto reads = count_tick_reads(read, profile_.generation, words_);
  if (!reads) return 0;
  calibrate_factors(*reads, profile_.divisor, words_.FACT);
  return 1;
}

void Delays::run(DelayId id) {
  if (factor_index(id) >= kFactorCount) return;
  if (id == DelayId::dly10u && profile_.dly10u_immediate) return;
  if (profile_.composite_short) {
    for (const Composite& c : kComposites) {
      if (c.id != id) continue;
      wait(c.first);
      wait(c.second);
      return;
    }
  }
  wait(id);
}

bool Delays::run_index(unsigned index) {
  const auto id = delay_array(index);
  if (!id) return false;
  run(*id);
  return true;
}

void Delays::waitms(std::uint16_t n) {
  for (std::uint16_t i = 0; i < n; ++i) run(DelayId::dly1m);
}

}  // namespace port
