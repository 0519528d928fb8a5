#include "peel_family/family.hpp"
#include "peel/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::peel22cv10 {

namespace {

// The zero bit and the signature word: PEEL22CV10Z and PEEL22CV10A+ only.
console::fuse::MenuForm fuse_menu(const console::fuse::MenuState& s) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  const bool z = s.maker == 0 && (s.type == 1 || s.type == 4);
  console::fuse::MenuForm f;
  f.lines = {"1. edit array fuse\n", "2. edit architecture fuse\n"};
  f.entries = {menu_entry('1', E::Grid, true), menu_entry('2', E::Architecture, false)};
  if (z) {
    f.lines.insert(f.lines.end(), {"3. edit zerobit fuse\n", "4. edit signature word fuse\n"});
    f.entries.insert(f.entries.end(), {menu_entry('3', E::Device1, false), menu_entry('4', E::Device2, false)});
  }
  f.prompt = "Select which function ? ";
  return f;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel22cv10");
  p.fuse_menu = fuse_menu;
  p.dos_shell = console::no_command_dos_shell("Type EXIT to return to Programmer");
  p.port = peel::peel22cv10_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384);
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  p.screen.banner = shell::fixed_banner("ADAPTOR: -PEEL22CV10   V3.15\n");
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -PEEL22CV10     ");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. ICT,AMI,GOULD", "1. PHILIPS", "2. NS"},
                                                           shell::decimal_key_type_form(), "   Mfr. SELECT   "));
  return p;
}

}  // namespace programs::peel22cv10
