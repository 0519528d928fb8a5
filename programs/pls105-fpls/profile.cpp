#include "fuselink_family/family.hpp"
#include "pls105/port_profile.hpp"

namespace programs::pls105_fpls {

namespace {

console::fuse::MenuForm fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  return console::fuse::simple_menu({"1. edit AND term fuses\n", "2. edit OR term fuses\n", "3. edit CLK2 fuses\n", "4. edit PR(INIT)/OE option fuses\n", "5. edit P/R option fuses\n", "6. edit FCS option fuses\n"},
      {menu_entry('1', E::Device1, true), menu_entry('2', E::Device2, true), menu_entry('3', E::Device3, false), menu_entry('4', E::Device4, false), menu_entry('5', E::Device5, false), menu_entry('6', E::Device6, false)}, "Select which function ? ");
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = fuselink_family::fpla_profile("pls105-fpls");
  p.fuse_menu = fuse_menu;
  p.dos_shell = console::no_command_dos_shell("Type EXIT to return to Programmer menu.");
  p.fuse_grid = console::fuse::link_grid();
  p.port = pls105::port_profile();
  return p;
}

}  // namespace programs::pls105_fpls
