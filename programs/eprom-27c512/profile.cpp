#include "eprom_gang_family/profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::eprom_27c512 {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm maker = full_width_maker_form();
  maker.layout = column_layout(11, 8, {1, 21, 41, 61});
  SelectionMenuForm type = single_key_form(noted_full_width_type_form(), KeyNumbers::Hex);
  type.format = with_note(hex_dot_rows(), "  ");
  return selection_menus(maker, type, MakerApply::TypeZero, true);
}

}  // namespace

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
  shell::use_menus(p.selection, menus());
  p.selection.status = eprom_gang_family::blank_bit_speed_status();
  return p;
}

}  // namespace programs::eprom_27c512
