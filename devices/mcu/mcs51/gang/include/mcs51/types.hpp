#pragma once
// The device list of 87c51-mcu: five makers, their types, and the part classes every
// operation branches on (fixed by maker and type index, data of the list).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/type_tables.hpp"

namespace mcs51 {

struct TypeRow {
  const char* name;
  std::uint32_t size;
  std::uint16_t vcc;         // Vcc DAC code of read, verify and blank check
  std::uint16_t vpp;         // Vpp in tenths of a volt
  std::uint16_t encryption;  // key bytes: 0, 32 or 64
  std::uint16_t lock_bits;   // 1, 2 or 3
};

enum Maker : int { kAmd = 0, kIntel = 1, kPhilips = 2, kAtmel = 3, kDallas = 4 };
inline constexpr int kMakerCount = 5;

// The code memory's program pulses.
enum class PulseTrain : std::uint8_t {
  Passes1ms,   // 21-V class: up to 50 passes of one 1-ms pulse, then 4 x (k + 1) over-program pulses
  P25x100us,
  P5x100us,
  P1x50us,     // ATMEL: one 50-us pulse
  P5x50us,     // PHILIPS
};

struct PartClass {
  bool volt21 = false;        // 21-V class
  bool fx = false;            // P3.3 low while read
  bool wide_address = false;  // A14 and A15 on pins 14 and 15
  PulseTrain train = PulseTrain::P25x100us;
};

std::span<const device::MakerEntry<TypeRow>> makers();
// What is wrong with the rows: a key table, lock bits or EPROM the module does not have, a
// Vpp above the family's limit.
std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables);
// The selected row and its classes; nothing outside the tables.
struct Selected {
  int maker = 0, type = 0;
  const TypeRow* row = nullptr;
  PartClass cls;
};
std::optional<Selected> select(int maker, int type);

// The type each maker starts with: AMD 2, INTEL 4, the others 0.
inline constexpr int kDefaultType[kMakerCount] = {2, 4, 0, 0, 0};

}  // namespace mcs51
