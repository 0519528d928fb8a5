#include "eprom_gang_family/profile.hpp"

namespace programs::eprom_32pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom-32pin", {{{15, "C. Compare         S. Speed,algo"}, {16, "Z. Target zone"}}, "12345679TMBDPARVCSZQ",
                      "14C6TD237M", true});
  p.save_screen = console::zone_save_form(10);
  p.save_screen->ledoff_on_leave = true;
  p.save_screen->texts = console::save_texts("Start address[%05lX]: ", "End address[%05lX]: ", "%05lX", 5);
  p.load_screen = console::disk_buffer_load_form();
  p.load_screen->ends_at_buff_size = true;
  p.intel_hex_form = console::kIntelHexLines;
  p.srec_form = console::kSrecLines;
  return p;
}

}  // namespace programs::eprom_32pin
