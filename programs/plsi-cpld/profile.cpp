#include "plsi_family/family.hpp"
#include "plsi/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::plsi_cpld {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  BannerOptions b;
  b.word = EditionWord::ComputerCooperation;
  const EditionEntry pellam = edition_entry(2, "Pellam Works\n", with_notice("PW-610A", "1997"), "PWA");
  b.editions = {at_kind(1, edition_entry(1, kUniversal, kPcBased)), at_kind(1, pellam),
                at_kind(3, edition_entry(1, kUniversal, tm900_line())), at_kind(3, pellam)};
  b.texts = {{2, 27, "{version} \n"}};
  return b;
}

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o = change_adaptor_name_form(25);
  o.prompt->mono_attribute = true;
  return o;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(10, 23, "  TYPE SELECT : ", 10, 22);
  type.format = row_format(RowLabel::Decimal, 2, ' ', ". ");
  type.layout = stepped_layout(11, 1, 9, 21);
  return literal_maker_menus({"0. LATTICE"}, type);
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = plsi_family::plsi_profile();
  p.dos_shell = console::DosShellOptions{
      .banner = "Type EXIT to return to Programmer menu.",
      .command = console::CommandRun::None};
  p.io_menu = console::short_text_io_menu();
  p.io_menu->list = console::IoList::ComputerWord;
  p.io_menu->probe = console::IoProbe::AfterSelection;
  p.io_menu->hooks = console::PrinterHooks::Computer3;
  p.io_menu->leave.check_tm300 = false;
  p.io_menu->exists = "--    Programmer   exists    --";
  p.browser = console::silent_tail_header_browser();
  p.browser->date = console::BrowserForm::Date::YearFirstPc98;
  p.browser->command_pc98 = "Command:Tab Roll-Up Roll-Dn Up Down Home Esc Enter Drive-letter F1:Files";
  p.port = plsi::port_profile();
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->pc98 = console::Pc98Test::Computer;
  p.screen_profile->detect_pc98 = console::Pc98Video::Silent;
  p.screen_profile->detect_fixed_on_computer_0 = true;
  p.screen_profile->attrib = console::AttribForm::Plsi;
  p.screen_profile->cursor = console::CursorForm::Locate;
  p.screen.banner = banner();
  p.selection.adaptor = adaptor_display();
  shell::use_menus(p.selection, menus());
  p.selection.status = shell::with_status_line(shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}"),
                                               {2, 40, "* ALGO_PLSI:  {algo}", "debug"});
  p.zone_panel = shell::panel_l(false);
  // The type set-up computes the count, (w1 + w2) x w3 of its row words.
  p.checksum = shell::fuses_counted_by_set_up(shell::ChecksumRule::FusePackedWhole);
  return p;
}

}  // namespace programs::plsi_cpld
