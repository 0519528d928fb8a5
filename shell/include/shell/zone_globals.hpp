#pragma once
// The zone globals every operation walks: the working zone (buffer range and the device
// addresses it maps to) and, on two-area parts, the zone of each memory area. The type
// set-up writes the defaults; the target-zone panel, its editor, the operations, the
// loaders and savers read and narrow them.

#include <cstdint>

namespace shell {

struct ZoneGlobals {
  // Working zone: buffer address a maps to device address devstart + (a - bufstart).
  std::uint32_t bufstart = 0;
  std::uint32_t bufend = 0;  // inclusive
  std::uint32_t devstart = 0;
  std::uint32_t devend = 0;
  std::uint32_t Sizes = 0;  // size of the working area (two-area parts)

  // Two-area parts (tms370-mcu): the EPROM area and the EEPROM area.
  std::uint32_t bufstart_E = 0, bufend_E = 0, devstart_E = 0, devend_E = 0, Size_E = 0;
  std::uint32_t bufstart_EE = 0, bufend_EE = 0, devstart_EE = 0, devend_EE = 0, Size_EE = 0;
  std::uint8_t RomType = 0;  // 0 EEPROM only, 1 EPROM only, 2 both
  std::uint8_t Choice = 0;   // working area: 0 the EEPROM area, 1 the EPROM area

  std::uint16_t Checksum = 0;
  std::uint32_t counter = 0;

  // The eprom-32pin family: the last buffer address the buffer can hold, and the
  // buffer-changed flag that makes the panel compute its checksum again.
  std::uint32_t buff_size = 0;
  int change_flag = 0;
};

// The working zone from the area Choice names (0 the EEPROM area, 1 the EPROM area;
// another value changes nothing). Returns the working area's size.
std::uint32_t GetMargine(ZoneGlobals& z);

// The common zone rule: buffer and device start 0, both ends size - 1 (32-bit).
void zone_from_type(ZoneGlobals& z, std::uint32_t size);

}  // namespace shell
