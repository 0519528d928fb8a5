// tmp47p-mcu: the TOSHIBA table on the EPROM-style family, a blank part of the selected
// type in the simulated socket, and the speed menu (key S), which sets the algorithm of
// the run's copy of the selected type's row.
#include "programs/family_frame.hpp"
#include "tmp47p/module.hpp"
#include "tmp47p_family/operation_screens.hpp"

namespace programs::tmp47p_mcu {
namespace {

constexpr std::uint8_t kWindow = 0x3F, kScreen = 0x7F;
constexpr const char* kSpeedLines[] = {"1.INTL  : 1ms retry 25 times", "          6Vcc,default Vpp,intelligent",
                                       "2.QUICK : 0.1ms retry 25 times", "          6.25Vcc,12.75Vpp,quick pulse"};

// pgm_speed_menu: 1 or 2 sets the algorithm and redraws the status lines.
void speed_menu(shell::Program& program, mcu_eprom_family::McuSetup& setup) {
  console::Console& c = program.console();
  c.clscrn(10, 40, 23, 79);
  c.drawbox(10, 40, 23, 79, 0);
  c.put_color(10, 40, 23, 79, kWindow);
  c.attrib(10, 45, " PGM SPEED,ALGO : ", kWindow);
  for (int i = 0; i < 4; ++i) c.attrib(12 + i, 41, kSpeedLines[i], kWindow);
  c.attrib(21, 41, "  <CR> back to main menu.", kWindow);
  for (;;) {
    c.attrib(22, 41, "SELECT NUMBER ? ", kWindow);
    c.locate(22, 57);
    const std::uint16_t key = c.getkey();
    if (key == 0x0D || key == 0x0A || key == 0x1B) break;
    if (key != '1' && key != '2') continue;
    setup.set_algorithm(program.selection(), key == '1' ? tmp47p::kIntl : tmp47p::kQuick);
    program.device_selection().stat_zone();
  }
  c.clscrn(10, 40, 23, 79);
  c.put_color(10, 40, 23, 79, kScreen);
}

}  // namespace

std::unique_ptr<Family> family() {
  const auto screens = [](std::string_view) { return operations::mcu_set({tmp47p_family::add_screens}); };
  return mcu_eprom_family::eprom_style_family("tmp47p-mcu", tmp47p::tables(), tmp47p::make_module, screens,
                                              {}, [](shell::Program& program, mcu_eprom_family::McuSetup& setup) {
                                                program.set_menu(shell::MenuAction::DeviceCommand,
                                                                 [&setup](shell::Program& p) { speed_menu(p, setup); });
                                              });
}

}  // namespace programs::tmp47p_mcu
