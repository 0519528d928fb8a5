#include "memory_card_family/family.hpp"
#include "memory_card/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::memory_card {

namespace {

// A file of the largest power of two from 128 KB to 64 MB within the free space plus one,
// made on a cleared screen at start-up.
console::DiskBufferOptions disk_buffer() {
  console::DiskBufferOptions o;
  o.ladder.clear();
  for (std::uint32_t size = 0x20000; size <= 0x4000000; size *= 2)
    o.ladder.push_back({size == 0x4000000 ? UINT64_MAX : 2 * std::uint64_t(size) - 1, size, int(0x4000000 / size)});
  o.progress_divisor = 640;
  o.open_startup = "Open %s file now ...";
  o.disk_error = "  Drivce error ! ";
  o.cannot_open_startup = "  File can't open ! ";
  o.ok = "  Ok ! ";
  o.waiting.clear();
  o.startup = {.clear_screen = true,
               .open_row = 11,
               .open_column = 26,
               .blink_last = 54,
               .message_row = 12,
               .message_column = 30,
               .message_highlight = false,
               .ok_shown = true,
               .reason_row = 14,
               .fallback_prompt = "Please any key to continue."};
  return o;
}

// MAIN and ATTRIBUTE, each checked against its own last address; every listing from its
// start itself, in seven-digit lines with " -  " after the eighth byte.
console::BufferToolsOptions buffer_tools() {
  console::BufferToolsOptions o = console::byte_wide_tools();
  console::LineFormat line;
  line.address_digits = 7;
  line.separator = " -  ";
  line.chars_gap = "  ";
  line.missing = "-- ";
  o.prompt.form = console::ToolPromptForm::TwoMemory;
  o.prompt.over_range = "\n Address out of range !";
  o.prompt.quit_redraws_zone = true;
  o.prompt.size_line = console::HelpSizeLine::MemoryNamed;
  o.listing = console::ListingOptions{};
  o.listing.line = line;
  o.listing.exact_start = true;
  o.listing.search_format = "\n%07lX";
  o.editor.keys = console::EditorKeys::ScanCodes;
  o.editor.echo_dot_below_20_and_7f = true;
  o.display.line = line;
  o.display.exact_start = true;
  o.display.header = "Press <ESC> to terminate display\n";
  o.display.newline_first = true;
  o.display.line_wait_ms = 20;
  o.display.end = "\nPress any key to continue";
  o.memories = std::array<console::MemoryForm, 2>{
      console::MemoryForm{"MAIN", "MAIN MEMORY  [ESC]: To command prompt [Ctrl X]: Toggle between BINARY and ASCII "},
      console::MemoryForm{"ATTRIBUTE",
                          "ATTRIBUTE    [ESC]: To command prompt [Ctrl X]: Toggle between BINARY and ASCII "}};
  return o;
}

// The adaptor the last detection found: 0 the memory-card adaptor, 1 the IC-card adaptor.
shell::BannerOptions banner() {
  using namespace shell;
  BannerOptions b = fixed_banner({});
  b.adaptor_by_type = {{0, 0, "ADAPTOR: -MEMORY CARD  {version}\n"}, {1, 1, "ADAPTOR: -IC CARD  {version}\n"}};
  return b;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(10, 23, "   TYPE SELECT : ", 10, 22);
  type.input = MenuInput::Paged;
  type.format.label = RowLabel::None;
  type.layout = column_layout(11, 9, {1, 28, 56});
  type.footer = {21, 1, "<CR> or <ESC> back to main menu."};
  type.paged.footer_paged = {21, 1, "<SPACE> Next page.  <CR> or <ESC> back to main menu."};
  return selection_menus(full_width_maker_form(), type, MakerApply::TypeZero);
}

shell::StatusZoneLayout status_zone() {
  using namespace shell;
  StatusZoneLayout z = status_rows(2, {{0, 39, "*Mfr.: {maker}"},
                                       {1, 39, "*TYPE: {type+4}"},
                                       {2, 39, "*CARD TYPE: {card}"},
                                       {0, 66, "*VPP : {vpp}"},
                                       {1, 66, "*VCP : {vcp}"}});
  z.clear_left = 39;
  return z;
}

}  // namespace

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
  p.disk_buffer = disk_buffer();
  p.screen_profile = console::style2_double_preset();
  p.screen_profile->window3 = console::Window3Form::MemoryCard;
  p.screen_profile->getkey_scan_word = true;
  p.buffer_tools = buffer_tools();
  p.screen.banner = banner();
  shell::use_menus(p.selection, menus());
  p.selection.status = status_zone();
  p.zone_panel = shell::panel_i();
  p.zone_editor = shell::looping_zone_editor(8, shell::AddressLimit::BufferLast, false);
  return p;
}

}  // namespace programs::memory_card
