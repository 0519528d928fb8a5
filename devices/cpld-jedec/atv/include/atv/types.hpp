#pragma once
// The ATV 2500 and ATV 5000 type tables. ATV 2500: two makers, three rows with the
// array's columns and lines and the architecture fuses; the ATV 2500B row also has the
// extra architecture fuses, its own VHH code and the longer pulse unit. ATV 5000: two
// makers whose rows hold the name and the fuse layout; the ATH 3000/L has the fixed
// layout, the others the block layout.

#include <cstdint>
#include <string>
#include <vector>

#include "device/type_tables.hpp"

namespace atv {

struct Atv2500TypeRow {
  const char* name;
  std::uint16_t columns, lines, architecture, extra;
};

device::TypeTables<Atv2500TypeRow> atv2500_tables();
// The row of (maker, type); the first row for a pair the tables have not.
const Atv2500TypeRow& atv2500_row(int maker, int type);

struct Atv2500Geometry {
  std::uint32_t columns = 172, lines = 416, architecture = 96, extra = 0;
  std::uint32_t array() const { return columns * lines; }          // the first architecture fuse
  std::uint32_t extra_first() const { return array() + architecture + 1; }  // one fuse left out
  std::uint32_t count() const { return array() + architecture + extra; }    // the fuse count
  // The last fuse the map uses, + 1.
  std::uint32_t end() const { return extra ? extra_first() + extra : array() + architecture; }
  bool has_extra() const { return extra != 0; }
};
Atv2500Geometry atv2500_geometry(int maker, int type);

// Chosen with the type: the pulse unit (0.1 ms, or five 0.1 ms and 50 us) and the VHH code.
struct Atv2500Pulse {
  bool long_unit = false;
  std::uint8_t vhh = 205;
};
Atv2500Pulse atv2500_pulse(int maker, int type);

inline constexpr char kIntact = '0', kBlown = '1';
inline constexpr std::uint32_t kAtv2500Buffer = 72000;

// The fuse layout a type's words follow.
enum class Atv5000Layout : std::uint8_t { Block, Fixed };

struct Atv5000TypeRow {
  const char* name;
  Atv5000Layout layout = Atv5000Layout::Block;
};
device::TypeTables<Atv5000TypeRow> atv5000_tables();
const char* atv5000_name(int maker, int type);
// The row's layout is the fixed one (the ATH 3000/L); false outside the tables.
bool fixed_layout(int maker, int type);
// What is wrong with the rows: a layout neither the block nor the fixed one.
std::vector<std::string> atv5000_row_faults(const device::TypeTables<Atv5000TypeRow>& tables);

}  // namespace atv
