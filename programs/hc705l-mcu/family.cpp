// hc705l-mcu: the MOTOROLA table of the L5 and L16, the bootstrap module with its device
// image and a blank part of the selected type in the simulated socket unless
// DEVPROG_SIM_CHIP names one. The addresses outside the part's memory are set to FFh in
// the buffer after every file load and when the buffer editor closes.
#include "hc705l/module.hpp"
#include "sim/chips/mcu/hc705l.hpp"
#include "mcu_eprom_family/image_screens.hpp"

namespace programs::hc705l_mcu {

std::unique_ptr<Family> family() {
  auto part = [](std::string_view description, const mcu_eprom_family::McuRow* row) -> std::unique_ptr<sim::ChipModel> {
    if (!description.empty()) return sim::chips::make_hc705l_part(description);
    if (!row) return nullptr;
    return sim::chips::make_hc705l_part(row->size == hc705l::type_row(1).size ? "mc68hc705l16" : "mc68hc705l5");
  };
  auto gap_fills = [](shell::Program& program, mcu_eprom_family::McuSetup& setup) {
    for (const shell::MenuAction action : {shell::MenuAction::Load, shell::MenuAction::Edit}) {
      shell::Program::MenuHandler frame = program.menu(action);
      program.set_menu(action, [&setup, frame](shell::Program& p) {
        if (frame) frame(p);
        hc705l::gap_fill(p.buffers().main, setup.setting().typno);
      });
    }
  };
  return mcu_eprom_family::eprom_style_family("hc705l-mcu", hc705l::tables(), hc705l::make_module,
                                              mcu_eprom_family::hc705l_screens, part, gap_fills);
}

}  // namespace programs::hc705l_mcu
