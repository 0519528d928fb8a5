#include "pld_gang/profile.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace pld_gang {

shell::ProgramProfile gang_profile(std::string deliverable) {
  using namespace shell;
  ProgramProfile p = small_jedec_profile(std::move(deliverable));

  p.menu = pld_gang_menu("A. Auto(B&E&P&V&S)");
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::short_text_io_menu();
  p.browser = console::silent_tail_header_browser();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->attrib = console::AttribForm::BiosSingleMono;
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = std::string(1, 'b');
  p.load_screen = console::fuse_map_load_form();
  p.selection.status = maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  return p;
}

console::fuse::MenuForm gal_v8_fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  console::fuse::MenuForm f;
  f.lines = {"1. edit array fuse\n", "2. edit SYN,AC0,AC1n,XORn fuse\n", "3. edit PTD fuse\n", "4. edit UES fuse\n"};
  f.entries = {menu_entry('1', E::Grid, true), menu_entry('2', E::Architecture, false),
               menu_entry('3', E::ProductTermDisable, true), menu_entry('4', E::Signature, true)};
  return f;
}

}  // namespace pld_gang
