#include "eprom_gang_family/profile.hpp"

namespace programs::eprom_32pin {

namespace {

// The prompt range-checked against the buffer, the display's first line after 2 s.
console::BufferToolsOptions buffer_tools() {
  console::BufferToolsOptions o = console::scan_key_tools();
  o.prompt.form = console::ToolPromptForm::RangeChecked;
  o.prompt.size_line = console::HelpSizeLine::ComputedLast;
  o.prompt.address_only_in_memory = true;
  o.display.header = "Press <ESC> to terminate display\n";
  o.display.first_wait_ms = 2000;
  o.display.newline_first = true;
  o.display.line_wait_ms = 10;
  o.display.end = "\nPress any key to continue";
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom-32pin", {{{15, "C. Compare         S. Speed,algo"}, {16, "Z. Target zone"}}, "12345679TMBDPARVCSZQ",
                      "14C6TD237M", true});
  p.disk_buffer = console::DiskBufferOptions{};
  p.screen_profile = console::join_left_preset();
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  p.buffer_tools = buffer_tools();
  return p;
}

}  // namespace programs::eprom_32pin
