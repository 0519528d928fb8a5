#include "eprom_gang_family/profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_87c51_mcu {

// The small frame of the four-socket programs; the lines of L, O and E follow the type
// and are written by the type set-up (rows 16 and 17).
shell::ProgramProfile profile() {
  using namespace shell;
  eprom_gang_family::FourSocketMenu menu{{{15, "C. Compare         Z. Target zone"}}, "1234567TMBDPARVCZQ", "12467CDET", false};
  menu.buffer_structures = false;
  ProgramProfile p = eprom_gang_family::four_socket_profile("87c51-mcu", menu);
  MainMenu& m = p.menu;
  for (const std::uint16_t key : {'L', 'E', 'O'}) m.keys.push_back({key, MenuAction::DeviceCommand, {}});
  m.echo = EchoRule::LettersDigits;
  m.prompt_form = PromptForm::TwoCells;
  m.x_prefix = XPrefix::SignatureRead;
  shell::allocation_lines(p, {"64K Bytes"}, 21);
  p.zone_panel = shell::panel_e();
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::_87c51_mcu
