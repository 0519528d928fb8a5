// hc705sr3-mcu: the MOTOROLA table, the bootstrap module with its device image and a
// blank MC68HC705SR3 in the simulated socket unless DEVPROG_SIM_CHIP names one.
#include "hc705sr3/module.hpp"
#include "sim/chips/mcu/hc705sr3.hpp"
#include "mcu_eprom_family/image_screens.hpp"

namespace programs::hc705sr3_mcu {

std::unique_ptr<Family> family() {
  auto part = [](std::string_view description, const mcu_eprom_family::McuRow* row) -> std::unique_ptr<sim::ChipModel> {
    if (!description.empty()) return sim::chips::make_hc705sr3_part(description);
    return row ? sim::chips::make_hc705sr3_part("mc68hc705sr3") : nullptr;
  };
  return mcu_eprom_family::eprom_style_family("hc705sr3-mcu", hc705sr3::tables(), hc705sr3::make_module,
                                              mcu_eprom_family::hc705sr3_screens, part);
}

}  // namespace programs::hc705sr3_mcu
