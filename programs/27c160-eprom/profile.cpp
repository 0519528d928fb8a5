#include "word_eprom42_family/family.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_27c160_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c160-eprom");
  p.history = console::short_header_history(6, console::kIndentedClosing);
  p.buffer_plan = shell::ladder_plan(4194304, 6);
  p.disk_buffer->ladder = {{0x7FFFF, 0x40000, 16}, {0xFFFFF, 0x80000, 8}, {0x1FFFFF, 0x100000, 4},
                         {0x3FFFFF, 0x200000, 2}, {UINT64_MAX, 0x400000, 1}};
  p.disk_buffer->progress_divisor = 20;
  p.buffer_tools->display.line.address_digits = 6;
  p.save_screen = console::zone_save_form(10);
  p.save_screen->texts = console::save_texts("Start byte address [%06lX]: ", "End byte address [%06lX]: ", "%06lX", 6);
  p.selection.status = word_eprom42_family::status_layout("*TYPE: {type} {readonly}");
  p.zone_panel = shell::panel_b(shell::PanelWidth::ByType, "%06lX", "%06lX");
  return p;
}

}  // namespace programs::_27c160_eprom
