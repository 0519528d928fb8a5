#include "word_eprom42_family/family.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_27c800_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c800-eprom");
  p.history = console::short_header_history(5, console::kIndentedClosing);
  p.buffer_plan = shell::ladder_plan(524288, 6);
  p.disk_buffer->ladder = {{0x7FFFF, 0x40000, 8}, {0xFFFFF, 0x80000, 4}, {0x1FFFFF, 0x100000, 2},
                         {UINT64_MAX, 0x200000, 1}};
  p.save_screen = console::zone_save_form(11);
  p.save_screen->texts = console::save_texts("Start byte address [%05lX]: ", "End byte address [%05lX]: ", "%05lX", 5);
  p.selection.status = word_eprom42_family::status_layout("*TYPE: {type}");
  p.zone_panel = shell::panel_b(shell::PanelWidth::ByType, "%05lX", "%06lX");
  return p;
}

}  // namespace programs::_27c800_eprom
