#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "hmcs400/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hd4074_mcu {

namespace {

// Its fourteen rows, labelled 0 to D, in two columns inside the window, and a
// hexadecimal key: one decimal key could not choose A to D.
shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = single_key_form(right_window_form(10, "   TYPE SELECT : ", 50), KeyNumbers::Hex);
  type.format = row_format(RowLabel::Hex, 1, ' ', ".", " ");
  type.layout = column_layout(11, 7, {41, 60});
  return selection_menus(std::nullopt, type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd4074-mcu");
  shell::small_mcu_menu(p.menu);
  shell::card_table_mcu_forms(p);
  p.port = hmcs400::port_profile();
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::hitachi_status_layout(shell::adaptor_pair_line(10, "{adaptor}   V3.04"),
                                                    "   Please use Adaptor -{adaptor:12}    ");
  p.zone_panel = shell::panel_g("       Check Sum  : ", false);
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, true);
  p.zone_editor->title = " TARGET ZONE : ";
  p.zone_editor->prompt_mono = 0x07;
  p.zone_editor->prompt_colour = 0x3F;
  return p;
}

}  // namespace programs::hd4074_mcu
