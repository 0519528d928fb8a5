#include <array>

#include "mcs48/types.hpp"

namespace mcs48 {
namespace {

using mcu_eprom_family::McuRow;

constexpr int kTries = 20;

constexpr std::array<McuRow, 11> kTypes{{
    {"8748", 0x400, 1, 0, kTries, nullptr},
    {"8748H", 0x400, 2, 0, kTries, nullptr},
    {"8749H", 0x800, 2, 0, kTries, nullptr},
    {"8750H", 0x1000, 2, 0, kTries, nullptr},
    {"8741A", 0x400, 1, 0, kTries, nullptr},
    {"8741AH/48AH", 0x400, 3, 0, kTries, nullptr},
    {"8742AH/49AH", 0x800, 3, 0, kTries, nullptr},
    {"8742H", 0x800, 2, 0, kTries, nullptr},
    {"8742", 0x800, 2, 0, kTries, nullptr},
    {"87C42", 0x1000, 3, 0, kTries, nullptr},
    {},
}};

constexpr TypeClass kHigh{false, false, ModeLines::Pin9Low, false, std::nullopt};
constexpr TypeClass kH{false, false, ModeLines::P10P11Low, false, std::nullopt};
constexpr TypeClass kLow{true, true, ModeLines::Pin9Low, false, std::nullopt};

constexpr std::array<TypeClass, 10> kClasses{{
    {false, false, ModeLines::None, false, std::nullopt},
    kH,
    kH,
    kH,
    kHigh,
    kLow,
    kLow,
    kHigh,
    {false, false, ModeLines::Pin9Low, true, 200},
    kLow,
}};

// The menu's type class: 1 for the types with a security bit (the L line and key).
constexpr std::array<int, 10> kTypeClasses{0, 0, 0, 0, 0, kSecurityClass, kSecurityClass, 0, 0, kSecurityClass};

constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{"INTEL", kTypes}}};
constexpr std::array<const char*, 7> kVppNames{"5V", "25V", "21V", "12.5V", "12.75V", "13.0V", "13.5V"};
constexpr std::array<std::uint16_t, 7> kVppCodes{50, 250, 210, 125, 128, 130, 135};
constexpr std::array<const char*, 1> kVccNames{"5.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{kVcc};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vcc = {kVccNames, kVccCodes};
  t.blank_bit = "0";
  t.type_classes = kTypeClasses;
  return t;
}

std::optional<Selected> select(int type) {
  if (type < 0 || std::size_t(type) >= kClasses.size()) return std::nullopt;
  Selected s{type, &kTypes[std::size_t(type)], kClasses[std::size_t(type)], 0};
  if (s.cls.low_voltage)
    s.program_vpp = kLowVoltageVpp;
  else if (s.cls.vpp)
    s.program_vpp = *s.cls.vpp;
  else if (const auto code = device::table_entry(std::span<const std::uint16_t>(kVppCodes), s.row->vpp))
    s.program_vpp = *code;
  else
    return std::nullopt;
  return s;
}

}  // namespace mcs48
