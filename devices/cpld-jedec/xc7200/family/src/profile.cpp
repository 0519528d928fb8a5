#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "xc7200_family/family.hpp"
#include "xc7200/port_profile.hpp"
#include "shell/status_zone.hpp"

namespace xc7200_family {
namespace {

// The Intel HEX file of the whole image: the types but the four middle ones end at
// their image with the record at FFF0h.
formats::IntelHexWriterOptions xc7200_hex_writer(int type, std::uint32_t image_size) {
  formats::IntelHexWriterOptions o;
  if (type < 3 || type > 6) o.image_size = image_size;
  return o;
}

// Types 1 and 5 end at their image with the record at FFF0h, the others cover 128 KB.
formats::IntelHexWriterOptions xc73108_hex_writer(int type, std::uint32_t image_size) {
  formats::IntelHexWriterOptions o;
  if (type == 1 || type == 5)
    o.image_size = image_size;
  else
    o.range = 0x20000;
  return o;
}

}  // namespace

shell::ProgramProfile xc7200_profile(xc7200::Program program) {
  using namespace shell;
  const bool xc7200 = program == xc7200::Program::Xc7200;
  ProgramProfile p = small_jedec_profile(xc7200 ? "xc7200-epld" : "xc73108-epld");
  MainMenu& m = p.menu;
  m.lines = file_command_lines(4, "2. Load PRG file to buffer");
  m.lines.insert(m.lines.end(), {
                                    {10, "T. Type select"},
                                    {11, "B. Blank check     D. Display"},
                                    {12, "P. Program         A. Auto(B&P&V&S)"},
                                    {13, "R. Read            V. Verify"},
                                    {14, "C. Compare & display error"},
                                    {15, "S. Security fuse blow"},
                                    {17, "Q. Quit"},
                                    {18, kMenuRule},
                                });
  m.keys = common_keys("1234567TBDPARVCSQ");
  m.redraw_after = "12467CTD";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  m.ledoff_before_key = true;
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser();
  p.port = xc7200::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.settings->type_per_maker = true;
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  p.screen_profile->hex_reversed = true;
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 128K BYTES\n", 1000, 4, 0);
  p.buffer_tools->editor.lf_leaves = true;
  p.save_screen = console::whole_image_save_form();
  console::LoadScreenForm& load = p.load_screen.emplace(console::one_format_load_form());
  load.fuse_end_format = xc7200 ? "%hX" : "%05lX";
  load.warning = "Warning ! ";
  load.warning_text = "Some HEX code are out of range.";
  load.warning_text_column = 41;
  // The XC73108's second plane lies at 10000h-1FFFFh, reached by segment records.
  p.intel_hex_form = formats::kIntelHexAbsolute;
  if (!xc7200) p.intel_hex_form->absolute_last = 0x1FFFF;
  p.intel_hex_writer = xc7200 ? xc7200_hex_writer : xc73108_hex_writer;
  p.selection.status = maker_type_layout_from_60();
  return p;
}

}  // namespace xc7200_family
