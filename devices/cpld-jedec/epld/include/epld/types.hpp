#pragma once
// The makers and types of the three classic EPLD programs. Every type of a program has
// its program's fuse geometry; the counts of a row are those of its fuse regions.

#include <cstdint>

#include "device/type_tables.hpp"

namespace epld {

struct EpldTypeRow {
  const char* name;
  std::uint16_t inputs, terms, architecture, further, last;
};

// ep1810-epld: TI (0), ALTERA (1), INTEL (2).
inline constexpr int kTi = 0, kAltera = 1, kIntel = 2;
device::TypeTables<EpldTypeRow> ep1810_tables();
// ep324-epld: INTEL (0) "5AC324", ALTERA (1) "EP324".
device::TypeTables<EpldTypeRow> ep324_tables();
// ep1210-epld: ALTERA "EP1200/EP1210".
device::TypeTables<EpldTypeRow> ep1210_tables();

// The "T" parts (type 3 or 5 of a maker) have their turbo bits set and locked.
inline bool ep1810_turbo_lock(int type) { return type == 3 || type == 5; }

}  // namespace epld
