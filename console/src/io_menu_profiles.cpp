// The I/O base-address menus the programs start from.

#include "console/io_menu.hpp"

namespace console {

IoMenuOptions direct_video_io_menu() {
  IoMenuOptions o;
  o.list = IoList::Table;
  o.probe = IoProbe::EveryPass;
  o.leave = {true, true};
  return o;
}

IoMenuOptions short_text_io_menu() {
  IoMenuOptions o = bios_cursor_io_menu("--  Programmer   exists   --   ");
  o.leave = {false, true};
  o.absent = kIoAbsentShort;
  return o;
}

IoMenuOptions stored_table_io_menu(std::string_view exists) {
  IoMenuOptions o = direct_video_io_menu();
  o.printer_lines = PrinterLines::Never;
  o.exists = exists;
  return o;
}

IoMenuOptions printer_hooks_io_menu() {
  IoMenuOptions o = direct_video_io_menu();
  o.hooks = PrinterHooks::Programmer2or3;
  o.leave = {true, false};
  return o;
}

IoMenuOptions box_table_io_menu() {
  IoMenuOptions o = direct_video_io_menu();
  o.list_row = 12;
  o.printer_lines = PrinterLines::Programmer2;
  o.printer_row = 13;
  o.exists = "--- Programmer exists ---        ";
  return o;
}

IoMenuOptions page0_io_menu() {
  IoMenuOptions o;
  o.list = IoList::Computed;
  o.probe = IoProbe::EveryPass;
  o.line_feed_leaves = false;
  o.leave = {true, true};
  o.exists = "--  Programmer       exists  --";
  o.absent = kIoAbsentShort;
  o.prompt = "Select number ?   ";
  o.prompt_cursor_column = 57;
  return o;
}

IoMenuOptions bios_cursor_io_menu(std::string_view exists, std::string_view exists_mono) {
  IoMenuOptions o;
  o.exists = exists;
  o.exists_mono = exists_mono;
  o.list = IoList::ComputedSplit;
  o.probe = IoProbe::AfterKey;
  o.leave = {true, true};
  return o;
}

}  // namespace console
