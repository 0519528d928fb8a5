#pragma once
// The device list of 8748-mcu: one maker, ten types, the Vpp table, and the lines each
// type's mode and pulses take (data of the list, by type index).

#include <cstdint>
#include <optional>
#include <span>

#include "mcu_eprom_family/family.hpp"

namespace mcs48 {

// The lines mode_48 takes low.
enum class ModeLines : std::uint8_t {
  None,       // 8748
  P10P11Low,  // 8748H, 8749H, 8750H: E3h bits 2 and 3
  Pin9Low,    // the others: E1h bit 0
};

struct TypeClass {
  bool low_voltage = false;   // Vpp through the Vop switch of pin 7, a TTL program pulse
  bool security_bit = false;  // at 1Fh
  ModeLines mode = ModeLines::Pin9Low;
  bool pin25_strobes = false;           // the 8742's strobes of pin 25 around VDD
  std::optional<std::uint16_t> vpp;     // the programming level in place of the table's
};

struct Selected {
  int type = 0;
  const mcu_eprom_family::McuRow* row = nullptr;
  TypeClass cls;
  std::uint16_t program_vpp = 0;  // the level progop sets
};

mcu_eprom_family::McuTables tables();
// The selected type; nothing outside the table.
std::optional<Selected> select(int type);

inline constexpr int kSecurityClass = 1;  // the menu's type class of the types with a security bit
inline constexpr std::uint16_t kLowVoltageVpp = 125, kReadVpp = 165, kVcc = 125;

}  // namespace mcs48
