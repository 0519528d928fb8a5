#include "eprom_gang_family/profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::_27c512_gang {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = noted_full_width_type_form();
  type.format = with_note(row_format(RowLabel::Decimal, 2, '0', ". "), "  ");
  return selection_menus(ten_row_maker_form(), type, MakerApply::TypeZero, true);
}

}  // namespace

shell::ProgramProfile profile() {
  eprom_gang_family::FourSocketMenu menu{
      {{15, "C. Compare         S. Program speed,algo"}, {16, "Z. Target zone"}}, "1234567TMBDPARVCSZQ", "124CD67ATM", true};
  menu.buffer_structures = false;
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile("27c512-gang", menu);
  shell::allocation_lines(p, {}, 21);
  shell::use_menus(p.selection, menus());
  p.selection.status = eprom_gang_family::blank_bit_speed_status();
  return p;
}

}  // namespace programs::_27c512_gang
