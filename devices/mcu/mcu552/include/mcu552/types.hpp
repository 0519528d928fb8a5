#pragma once
// The device list of mcu-87c552: five makers, one socket adaptor per part family, and
// per type the variant columns that choose the pin routine of each step.

#include <cstdint>
#include <optional>
#include <span>

#include "device/type_tables.hpp"

namespace mcu552 {

struct TypeRow {
  const char* name;
  std::uint32_t size;          // bytes, or words where word_wide is 1
  std::uint16_t vcc;           // Vcc DAC code of every operation
  std::uint16_t vpp;           // Vpp in tenths of a volt (0: none)
  std::uint16_t encryption;    // key bytes: 0, 32 or 64
  std::uint16_t lock_bits;     // 0 to 3
  std::uint16_t word_wide;     // 1: 16-bit words
  std::uint16_t vpp_switch;    // variant 0-3
  std::uint16_t enable;        // variant 0-5
  std::uint16_t address;       // variant 0-4
  std::uint16_t data;          // 0 byte routines, 1 word routines
  std::uint16_t pulse;         // variant 0-7
  std::uint16_t pulse2;        // variant 0-7, the lock-bit pulse
  std::uint16_t klass;         // algorithm class 0-7
  std::uint16_t adaptor;       // adaptor index 0-15
};

enum Maker : int { kPhilips = 0, kIntel = 1, kDallas = 2, kLg = 3, kSiemens = 4 };
inline constexpr int kMakerCount = 5;

// The adaptor that serves the three Philips parts told apart by pins 18 and 19.
inline constexpr int kSharedAdaptor = 3;
// The adaptor of the XA parts.
inline constexpr int kXaAdaptor = 8;

std::span<const device::MakerEntry<TypeRow>> makers();
// The name of adaptor index i ("" outside the 16).
const char* adaptor_name(int index);

struct Selected {
  int maker = 0, type = 0;
  const TypeRow* row = nullptr;
  bool named(const char* name) const;
};
// The selected row; nothing outside the tables.
std::optional<Selected> select(int maker, int type);

}  // namespace mcu552
