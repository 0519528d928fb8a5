#pragma once
// The buffer-to-socket mapping modes of the per-socket data-latch adaptor: which buffer
// byte goes to which socket at each device address. A mode gives each socket's buffer
// offset, the buffer step per device address, how many distinct bytes an address takes
// (portions), how many sockets are used (sockets 1 up), and the zone's buffer end.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "eprom_gang/gang_core.hpp"

namespace eprom_gang {

struct MappingMode {
  char key;                     // '0' to '6'
  std::string_view menu_line, panel_label;
  std::uint32_t stride;
  int nportion, nsockets;
  std::uint32_t span;           // the zone covers span x S buffer bytes
  // Each socket's offset as a multiple of S (divide modes) or a plain byte offset.
  std::array<std::uint32_t, kSockets> offset;
  bool offsets_in_devices;      // offset x S instead of offset bytes
};

inline constexpr std::array<MappingMode, 7> kMappingModes = {{
    {'0', "  0. Normal mode", "   Normal   ", 1, 1, 4, 1, {0, 0, 0, 0}, false},
    {'1', "  1. Split 2 mode", "   Split 2  ", 2, 2, 2, 2, {0, 1, 0, 1}, false},
    {'2', "  2. Split 4 mode", "   Split 4  ", 4, 4, 4, 4, {0, 1, 2, 3}, false},
    {'3', "  3. Divid 2 mode", "  Divide 2  ", 1, 2, 2, 1, {0, 1, 0, 1}, true},
    {'4', "  4. Divid 4 mode", "  Divide 4  ", 1, 4, 4, 1, {0, 1, 2, 3}, true},
    {'5', "  5. Even mode ", "    Even    ", 2, 1, 4, 2, {0, 0, 0, 0}, false},
    {'6', "  6. Odd mode ", "    Odd     ", 2, 1, 4, 2, {1, 1, 1, 1}, false},
}};

// The mode of a key; nothing for another key.
std::optional<MappingMode> mapping_mode(char key);

// A mode applied to a device of `size` bytes: the zone from 0 (buffer end span x S - 1,
// device end S - 1) and each socket's offset, socket 1 first.
struct Mapping {
  GangZone zone;
  std::uint32_t stride = 1;
  std::array<std::uint32_t, kSockets> offset{};
  int nportion = 1, nsockets = 4;
};
Mapping apply_mapping(const MappingMode& mode, std::uint32_t size);

// The walk of a mapping over a buffer: the offsets of the sockets in use only.
std::optional<ZoneWalk> mapping_walk(const Mapping& m, std::uint32_t buffer_length);

}  // namespace eprom_gang
