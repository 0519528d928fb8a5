#include "eprom_gang_family/profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::eprom_27c512 {

shell::ProgramProfile profile() {
  eprom_gang_family::FourSocketMenu menu{{{15, "C. Compare         S. Program speed,algo"},
                                          {16, "L. Mapping mode    H. Shuffle read"},
                                          {17, "Z. Target zone"}},
                                         "12345679TMBDPARVCSLHZQ",
                                         "12467MTDCS",
                                         true};
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile("eprom-27c512", menu);
  p.menu.buffer_gate = shell::BufferGate::None;  // a memory buffer of 0 bytes is not gated
  // L and H: the mode menu and the shuffle read of the family.
  for (shell::MenuKey& key : p.menu.keys)
    if (key.key == 'L' || key.key == 'H') key.action = shell::MenuAction::DeviceCommand;
  for (shell::MenuLine& line : p.menu.lines)
    if (line.text == "R. Read            V. Verify") line.text = "R. Read(normal)    V. Verify";
  // The panel of its mapping modes is the family's.
  p.zone_panel = shell::PanelBuilder().hook().done();
  p.zone_editor = shell::below_buffer_zone_editor(7);
  return p;
}

}  // namespace programs::eprom_27c512
