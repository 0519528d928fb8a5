#pragma once
// The 26 types of pic16-mcu and the working values the type decoder makes of a row.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/type_tables.hpp"

namespace pic16 {

// 0: 12-bit core over the parallel bus; 1: 14-bit core over the serial protocol; 2: the
// parallel bus with a serial data EEPROM beside the core.
enum class Kind : std::uint8_t { Parallel = 0, Serial = 1, ParallelEeprom = 2 };

struct TypeRow {
  const char* name = nullptr;
  std::uint32_t bytes = 0;  // program memory in buffer bytes, two a word
  std::uint16_t unused = 3;
  std::uint8_t kind = 0;
  std::uint8_t layout = 0;       // socket layout: 18, 20, 28, 30 or 40
  std::uint8_t config_kind = 0;  // 0 to 9
  std::uint16_t data_bytes = 0;
};

inline constexpr int kTypeCount = 26;
device::TypeTables<TypeRow> tables();

// Indices with behaviour of their own.
inline constexpr int kPic16C55 = 2, kPic16C56 = 1, kPic16C54 = 0, kPic16C57 = 3, kPic16C84 = 5;

struct Working {
  int type = 0;
  Kind kind = Kind::Parallel;
  int layout = 18;
  int config_kind = 0;
  std::uint32_t words = 512;
  std::uint32_t data_bytes = 0;

  bool serial() const { return kind == Kind::Serial; }
  bool parallel() const { return !serial(); }
  bool eeprom_beside() const { return kind == Kind::ParallelEeprom; }
  bool self_timed() const { return type == kPic16C84; }  // EEPROM program memory
  bool vop_ramp() const { return type == kPic16C57; }
  // Configuration kinds 3 and 4: bit 6 reserved, always 1.
  bool reserved_bit6() const { return serial() && (config_kind == 3 || config_kind == 4); }
  // Configuration kinds 5 to 7 (PIC16C62x): protection copied into the upper bits.
  bool pic16c62x() const { return serial() && config_kind >= 5 && config_kind <= 7; }
  bool two_bit_protection() const { return serial() && config_kind >= 3 && config_kind <= 7; }
  std::uint8_t config_mask() const;
  std::uint8_t erased_config() const { return config_mask(); }
  std::uint8_t id_limit() const { return serial() ? 0x7F : 0x0F; }
  // The short adaptor name and the line shown after a type selection.
  std::string_view adaptor() const;
  std::string adaptor_line() const;
  // Clock pulses from the configuration word past the program memory (kinds 0 and 2).
  std::uint32_t id_walk() const;
};

// The working values of row `type`; nothing for a row outside the kinds and layouts.
std::optional<Working> decode(const TypeRow& row, int type);

}  // namespace pic16
