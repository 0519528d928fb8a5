#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "ns_pal/port_profile.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pal16l8d_pal {

namespace {

console::fuse::MenuForm fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  console::fuse::MenuForm f = console::fuse::simple_menu({"1. edit array fuse\n"},
      {menu_entry('1', E::Grid, true)}, "Select function ? ");
  f.prompt_row = 7;
  return f;
}

}  // namespace

// The JEDEC PLD menu without erase or maker choice.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pal16l8d-pal");
  p.menu = shell::fuse_link_menu(true);
  p.fuse_menu = fuse_menu;
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::short_text_io_menu();
  p.browser = console::silent_tail_header_browser();
  p.fuse_grid = console::fuse::GridOptions{
      .invert_command = false,
      .blank_value = '0',
      .blank_spares_n = false,
      .n_cells = false,
      .mono_attribute_7 = true};
  p.port = ns_pal::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->attrib = console::AttribForm::ClearBlink;
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = std::string(1, 'b');
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  p.screen.banner = shell::fixed_banner("ADAPTOR: -{name}  {version}\n");
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -{name}     ", 0xCF, 0xF0);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. NS "}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}}));
  return p;
}

}  // namespace programs::pal16l8d_pal
