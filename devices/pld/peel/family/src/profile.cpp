#include "peel_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace peel_family {

// The gang PLD programs' menu with the PEEL auto line; peel18cv8 draws the main screen
// again after fewer keys.
shell::ProgramProfile peel_profile(std::string deliverable) {
  const bool cv8 = deliverable == "peel18cv8";
  shell::ProgramProfile p = shell::small_jedec_profile(std::move(deliverable));
  p.menu = shell::pld_gang_menu("A. Auto(B&P&V&S)");
  if (cv8) p.menu.redraw_after = "1247DPBVA";
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::scan_code_tab_browser("Command:Tab Esc Enter");
  p.browser->drive_message = "Reading diskette now ... ";
  p.fuse_grid = console::fuse::GridOptions{
      .invert_command = false,
      .blank_spares_n = false,
      .n_cells = false,
      .legend = "Symbol :  n=no fuse,     1=intact,     0=blow"};
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->detect_applies_bw = false;
  p.screen_profile->attrib = console::AttribForm::BiosPair;
  p.screen_profile->window3 = console::Window3Form::Style2Double;
  p.screen_profile->read_key = console::ReadKeyForm::Pair;
  p.save_screen = console::module_writer_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.load_screen->title = "  LOAD : ";
  p.load_screen->fuse_checked = true;
  p.jedec = console::jedec::character_jedec(16384);
  p.jedec->reader.stop_at_extent = true;
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}}));
  return p;
}

}  // namespace peel_family
