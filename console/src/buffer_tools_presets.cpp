// The buffer tools' shared forms: the reference form changed for the groups of programs
// that share a prompt, an editor and a display.

#include "console/buffer_tools.hpp"

namespace console {

void fixed_size_line(BufferToolsOptions& o, std::string text) {
  o.prompt.size_line = HelpSizeLine::Fixed;
  o.prompt.size_text = std::move(text);
}

void small_display(BufferToolsOptions& o, int first_wait_ms, const char* separator, int address_digits,
                   int line_wait_ms) {
  o.display.header = "Press <ESC> to terminate display\n";
  o.display.first_wait_ms = first_wait_ms;
  o.display.line.separator = separator;
  o.display.line.address_digits = address_digits;
  o.display.line_wait_ms = line_wait_ms;
  o.display.newline_first = true;
  o.display.end = "\nPress any key to continue";
}

BufferToolsOptions edition_key_tools() {
  BufferToolsOptions o;
  o.editor.keys = EditorKeys::Edition;  // the edition block's key codes
  o.prompt.quit_redraws_zone = false;
  o.prompt.shell_line = ". filename [argu1] [argu2]...<RETURN> : SHELL\n";
  return o;
}

BufferToolsOptions byte_wide_tools() {
  BufferToolsOptions o = edition_key_tools();
  o.prompt.checksum_format = "\n%04hX";
  o.prompt.binary_even_digits = true;
  o.listing.dump = DumpForm::NewlineThenLine;
  o.listing.line_end = "\n\r";
  return o;
}

BufferToolsOptions computed_k_tools() {
  BufferToolsOptions o = byte_wide_tools();
  o.prompt.size_line = HelpSizeLine::ComputedK;
  o.editor.lf_leaves = true;
  o.editor.key_line = " [ESC]: Back to command prompt, [Ctrl X]: Toggle between BINARY and ASCII ";
  return o;
}

BufferToolsOptions spaced_key_line_tools(std::string size_text) {
  BufferToolsOptions o = byte_wide_tools();
  fixed_size_line(o, std::move(size_text));
  o.editor.lf_leaves = true;
  o.editor.key_line = " [ESC]: back to command prompt, [Ctrl X]: Toggle between BINARY and ASCII ";
  small_display(o, 500, "--", 4, 0);
  return o;
}

BufferToolsOptions dash_display_tools(std::string size_text, int first_wait_ms, int address_digits,
                                      int line_wait_ms) {
  BufferToolsOptions o = byte_wide_tools();
  fixed_size_line(o, std::move(size_text));
  o.editor.key_line = "[ESC]: back to command prompt, [Ctrl X]: Toggle between BINARY and ASCII";
  small_display(o, first_wait_ms, "- ", address_digits, line_wait_ms);
  return o;
}

BufferToolsOptions scan_key_tools() {
  BufferToolsOptions o = byte_wide_tools();
  o.editor.keys = EditorKeys::ScanCodes;
  o.editor.echo_dot_below_20_and_7f = true;
  return o;
}

BufferToolsOptions word_wide_tools() {
  BufferToolsOptions o = scan_key_tools();
  o.display.header = "Press <ESC> to terminate display\nWORD WIDE data in LOW-HI byte order\n";
  o.display.first_wait_ms = 2000;
  o.display.newline_first = true;
  o.display.line_wait_ms = 10;
  o.display.end = "\nPress any key to continue";
  o.display.word_wide = true;
  o.word_swap = true;
  o.prompt.form = ToolPromptForm::RangeChecked;
  o.prompt.over_range = "\nOver range!";
  o.prompt.size_line = HelpSizeLine::ComputedLast;
  return o;
}

}  // namespace console
