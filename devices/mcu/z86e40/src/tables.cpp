#include <array>

#include "z86e40/module.hpp"

namespace z86e40 {
namespace {

constexpr std::array<mcu_eprom_family::McuRow, 2> kZilogTypes{{
    {.name = "Z86E40", .size = 4096, .vpp = 3, .vcc = 3, .pulse_limit = kTries, .adaptor = nullptr},
    {},
}};
constexpr std::array<device::MakerEntry<mcu_eprom_family::McuRow>, 1> kMakers{{{.name = "Zilog", .types = kZilogTypes}}};
constexpr std::array<const char*, 7> kVppNames{"", "25V", "21V", "12.5V", "12.75V", "13.0V", "13.5V"};
constexpr std::array<std::uint16_t, 7> kVppCodes{50, 250, 210, kVop, 128, 130, 135};
constexpr std::array<const char*, 5> kVccNames{"4.75V", "5.0V", "5.25V", "6.0V", "6.25V"};
constexpr std::array<std::uint16_t, 5> kVccCodes{119, kReadVcc, 132, kProgramVcc, 156};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = 12500;  // 12.5 V: the part's programming level.
  t.vcc = {kVccNames, kVccCodes};
  t.blank_bit = "1";
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& in) {
  auto zone = [walk = in.zone] {
    const mcu_eprom::Zone z = walk();
    return WalkZone{z.bufstart, z.bufend, z.devstart};
  };
  return std::make_unique<Z86e40Module>(in.port, in.console, std::move(zone), in.buffer);
}

}  // namespace z86e40
