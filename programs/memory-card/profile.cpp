#include "memory_card_family/family.hpp"
#include "memory_card/port_profile.hpp"

namespace programs::memory_card {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = memory_card_family::card_profile();
  p.dos_shell = console::DosShellOptions{
      .banner = "Type EXIT to return to programmer menu",
      .keep_screen = true,
      .beep_after_messages = true};
  p.io_menu = console::stored_table_io_menu("    --- Programmer exists ---    ");
  p.io_menu->window_left = 39;
  p.io_menu->line_column = 40;
  p.io_menu->leave.initio = false;
  p.browser = console::scan_code_browser();
  p.browser->header = console::BrowserForm::Header::Padded;
  p.browser->header_width = 37;
  p.browser->full_warning = "==File number exceeds %d==";
  p.history = console::HistoryScreenForm{
      .header = "\nStart     End       File name                       Memory buffer\n",
      .second_header = "=====     ===       =========                       =============\n",
      .digits = 7,
      .closing = console::kIndentedClosing,
      .memory_column = true};
  p.port = ::memory_card::port_profile();
  return p;
}

}  // namespace programs::memory_card
