// hc711g5-mcu: the MOTOROLA table, the EPROM-like-mode module with its device image and a
// blank MC68HC711G5 in the simulated socket unless DEVPROG_SIM_CHIP names one.
#include "hc711g5/module.hpp"
#include "sim/chips/mcu/hc711g5.hpp"
#include "mcu_eprom_family/image_screens.hpp"

namespace programs::hc711g5_mcu {

std::unique_ptr<Family> family() {
  auto part = [](std::string_view description, const mcu_eprom_family::McuRow* row) -> std::unique_ptr<sim::ChipModel> {
    if (!description.empty()) return sim::chips::make_hc711g5_chip(description);
    return row ? sim::chips::make_hc711g5_chip("hc711g5") : nullptr;
  };
  return mcu_eprom_family::eprom_style_family("hc711g5-mcu", hc711g5::tables(), hc711g5::make_module,
                                              mcu_eprom_family::hc711g5_screens, part);
}

}  // namespace programs::hc711g5_mcu
