#include <array>

#include "m34250/module.hpp"

namespace m34250 {
namespace {

constexpr std::array<mcu_eprom_family::McuRow, 1> kTypes{{
    {.name = "M34250E2", .size = kBufferSize, .vpp = 0, .vcc = 0, .pulse_limit = kTries, .adaptor = "M34250E2"},
}};
constexpr std::array<device::MakerEntry<mcu_eprom_family::McuRow>, 1> kMakers{{{.name = "MITSUBISHI", .types = kTypes}}};

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.blank_bit = "1";
  t.device_size = kWords;
  // Two passes, the low parts at 0000h and the high parts at 1000h: the copies are read's.
  t.compare_skips = [](int, std::uint32_t a) { return (a & kCopy) != 0; };
  return t;
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs) {
  return std::make_unique<M34250Module>(inputs);
}

}  // namespace m34250
