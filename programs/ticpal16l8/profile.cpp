#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "ticpal/port_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::ticpal16l8 {

namespace {

console::fuse::MenuForm fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  return console::fuse::simple_menu({"1. edit array fuse\n"},
      {menu_entry('1', E::Device1, true)}, "Select function ? ");
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("ticpal16l8");
  p.menu = shell::fuse_link_menu();
  p.fuse_menu = fuse_menu;
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound, .command = console::CommandRun::None};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.browser->directory_attribute = 0x11;
  p.browser->directory_exact = true;
  p.fuse_grid = console::fuse::link_grid("Symbol :  0=intact,     1=blow");
  p.port = ticpal::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  console::SaveScreenForm& save = p.save_screen.emplace(console::module_writer_save_form());
  save.saving = "Saving...";
  save.saving_row = 13;
  save.overwrite_row = 14;
  save.result_row = 15;
  save.closing_row = 20;
  save.always_ok = true;
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  p.screen.banner = shell::adaptor_banner(shell::pw610(shell::tesmark_fifth()), shell::kTypeAdaptorLine);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. TI"}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}}));
  return p;
}

}  // namespace programs::ticpal16l8
