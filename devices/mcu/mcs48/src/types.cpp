#include <array>

#include "mcs48/types.hpp"

namespace mcs48 {
namespace {

using mcu_eprom_family::McuRow;

constexpr int kTries = 20;

constexpr std::array<McuRow, 11> kTypes{{
    {.name = "8748", .size = 0x400, .vpp = 1, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "8748H", .size = 0x400, .vpp = 2, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "8749H", .size = 0x800, .vpp = 2, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "8750H", .size = 0x1000, .vpp = 2, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "8741A", .size = 0x400, .vpp = 1, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "8741AH/48AH", .size = 0x400, .vpp = 3, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "8742AH/49AH", .size = 0x800, .vpp = 3, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "8742H", .size = 0x800, .vpp = 2, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "8742", .size = 0x800, .vpp = 2, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {.name = "87C42", .size = 0x1000, .vpp = 3, .vcc = 0, .pulse_limit = kTries, .adaptor = nullptr},
    {},
}};

constexpr TypeClass kHigh{.low_voltage = false, .security_bit = false, .mode = ModeLines::Pin9Low, .pin25_strobes = false, .vpp = std::nullopt};
constexpr TypeClass kH{.low_voltage = false, .security_bit = false, .mode = ModeLines::P10P11Low, .pin25_strobes = false, .vpp = std::nullopt};
constexpr TypeClass kLow{.low_voltage = true, .security_bit = true, .mode = ModeLines::Pin9Low, .pin25_strobes = false, .vpp = std::nullopt};

constexpr std::array<TypeClass, 10> kClasses{{
    {.low_voltage = false, .security_bit = false, .mode = ModeLines::None, .pin25_strobes = false, .vpp = std::nullopt},
    kH,
    kH,
    kH,
    kHigh,
    kLow,
    kLow,
    kHigh,
    {.low_voltage = false, .security_bit = false, .mode = ModeLines::Pin9Low, .pin25_strobes = true, .vpp = 200},
    kLow,
}};

// The menu's type class: 1 for the types with a security bit (the L line and key).
constexpr std::array<int, 10> kTypeClasses{0, 0, 0, 0, 0, kSecurityClass, kSecurityClass, 0, 0, kSecurityClass};

constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "INTEL", .types = kTypes}}};
constexpr std::array<const char*, 7> kVppNames{"5V", "25V", "21V", "12.5V", "12.75V", "13.0V", "13.5V"};
constexpr std::array<std::uint16_t, 7> kVppCodes{50, 250, 210, 125, 128, 130, 135};
constexpr std::array<const char*, 1> kVccNames{"5.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{kVcc};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = 25000;  // 25 V: the programming level of the 8748 and 8741A, the highest of the family's.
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
