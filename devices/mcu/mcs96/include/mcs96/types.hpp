#pragma once
// The device list of 87c196-mcu: one maker, 25 types with their zone end, Vcc and Vpp
// codes, UPROM, pulse train and adaptor text; the type groups the module follows.

#include <cstdint>
#include <optional>

#include "mcu_eprom_family/family.hpp"

namespace mcs96 {

inline constexpr std::uint32_t kEpromStart = 0x2000;
inline constexpr std::uint32_t kConfigWord = 0x2018;
inline constexpr std::uint32_t kBufferLength = 0x10000;  // the buffer mirrors the part's 64K map

struct Selected {
  int type = 0;
  const mcu_eprom_family::McuRow* row = nullptr;  // size: the zone's length from 2000h
  std::uint16_t vcc = 125, vpp = 125;
  bool uprom = false;
  int pulses = 25;              // the pulse train
  bool group_a = false;         // program address with bit 15 set, reads relative to 2000h
  bool nmos_status = false;     // both status lines must be high
  // The reserved windows: never programmed, compared or blank-checked.
  struct Window {
    std::uint32_t first, last;
  };
  Window windows[2]{};
  int window_count = 0;
  bool reserved(std::uint32_t address) const {
    for (int i = 0; i < window_count; ++i)
      if (address >= windows[i].first && address <= windows[i].last) return true;
    return false;
  }
};

mcu_eprom_family::McuTables tables();
std::optional<Selected> select(int type);

// The menu's type class of the types with a UPROM (the U line and key).
inline constexpr int kUpromClass = 1;

}  // namespace mcs96
