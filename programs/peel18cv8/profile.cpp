#include "peel_family/family.hpp"
#include "peel/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::peel18cv8 {

namespace {

// Makers 0 and 1 list their editors; the others show only the prompt.
console::fuse::MenuForm fuse_menu(const console::fuse::MenuState& s) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  console::fuse::MenuForm f;
  if (s.maker == 0 || s.maker == 1) {
    f.title = "Fuse map editer menu.\n\n";
    f.lines = {"1. edit array fuse\n", "2. edit architecture fuse\n\n"};
  } else {
    f.title = "";
    f.quit_line = "";
  }
  f.prompt = "Select function ? ";
  f.entries = {menu_entry('1', E::Device1, true), menu_entry('2', E::Architecture, false),
               menu_entry('0', std::nullopt, true)};
  return f;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel18cv8");
  p.fuse_menu = fuse_menu;
  p.dos_shell = console::no_command_dos_shell("Type EXIT to return to Programmer ");
  p.port = peel::peel18cv8_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseBlown, shell::BlankFill::FuseBlown);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. ICT,AMI,GOULD", "1. HYUNDAI"},
                                                           shell::decimal_key_type_form(), "   Mfr. SELECT   "));
  return p;
}

}  // namespace programs::peel18cv8
