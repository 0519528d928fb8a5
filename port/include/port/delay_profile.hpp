#pragma once
// How a program's delay set and calibration differ from the reference form.

#include <cstdint>

#include "port/edition_block.hpp"

namespace port {

// What one pass of the count-down loop does.
enum class Generation : std::uint8_t {
  AlwaysReads,  // reads the BIOS tick in every pass
  FlagTested,   // reads only when the calibration flag is 1
  MemoryRead,   // reads the tick from the BIOS data area, before every decrement
};

struct DelayProfile {
  Generation generation = Generation::FlagTested;
  FactorSet stored = FactorSet::CountOnly;
  bool first_factor_one = false;  // FACT10U stored as 1
  std::uint16_t divisor = 50;     // reads per tick / divisor = one calibrated millisecond
  bool dly10u_immediate = false;  // dly10u returns at once
  // dly04m, dly03m, dly40u, dly30u made of two calibrated delays run back to back.
  bool composite_short = false;
  // The operation screens calibrate again before every operation.
  bool recalibrate_per_operation = false;

  bool has_flag() const { return generation != Generation::AlwaysReads; }
  DelayFactors stored_factors() const;
  friend bool operator==(const DelayProfile&, const DelayProfile&) = default;
};

// The always-reading generation with the reference factors stored.
DelayProfile always_reading_delays();
// The flag-tested generation with all factors stored as 1.
DelayProfile all_ones_delays();

}  // namespace port
