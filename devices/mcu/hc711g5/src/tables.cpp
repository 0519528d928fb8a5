#include <array>

#include "hc711g5/module.hpp"

namespace hc711g5 {
namespace {

constexpr std::array<mcu_eprom_family::McuRow, 2> kMotorolaTypes{{
    {.name = "MC68HC711G5", .size = 0x10000, .vpp = 0, .vcc = 0, .pulse_limit = kTries, .adaptor = "-68HC711G5-PL"},
    {},
}};
constexpr std::array<device::MakerEntry<mcu_eprom_family::McuRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kMotorolaTypes}}};
constexpr std::array<const char*, 1> kVppNames{"12.5V"};
constexpr std::array<std::uint16_t, 1> kVppCodes{kVop};
constexpr std::array<const char*, 1> kVccNames{"5.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{kProgramVcc};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = 12500;  // 12.5 V: the part's programming level.
  t.vcc = {kVccNames, kVccCodes};
  t.blank_bit = "FF";
  t.zone_start = kImageOrigin;
  t.image_origin = kImageOrigin;
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& in) {
  if (!in.image) return nullptr;  // the program allocates no device image
  return std::make_unique<Hc711g5Module>(in.port, in.console, in.zone, in.buffer, *in.image);
}

}  // namespace hc711g5
