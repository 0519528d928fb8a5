#include <array>

#include "st62/module.hpp"

namespace st62 {
namespace {

constexpr std::array<mcu_eprom_family::McuRow, 3> kTypes{{
    {.name = "ST62T/E15", .size = 0x800, .vpp = 3, .vcc = 0, .pulse_limit = kTries, .adaptor = "ST62X5/-S"},
    {.name = "ST62T/E25", .size = 0x1000, .vpp = 3, .vcc = 0, .pulse_limit = kTries, .adaptor = "ST62X5/-S"},
    {.name = "ST62T/E65B", .size = 0x1000, .vpp = 3, .vcc = 0, .pulse_limit = kTries, .adaptor = "ST62X5/-S"},
}};
constexpr std::array<device::MakerEntry<mcu_eprom_family::McuRow>, 1> kMakers{{{.name = "SGS-THOMSON", .types = kTypes}}};
constexpr std::array<std::uint32_t, 3> kZoneStarts{0x800, 0, 0};
// The menu lines and keys by type: the E65B's data EEPROM and option byte.
constexpr std::array<int, 3> kClasses{0, 0, 2};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.blank_bit = "0";
  t.zone_starts = kZoneStarts;
  t.type_classes = kClasses;
  t.compare_skips = [](int typno, std::uint32_t a) { return reserved(typno, a); };
  t.module_status = true;
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<St62Module>(inputs);
}

}  // namespace st62
