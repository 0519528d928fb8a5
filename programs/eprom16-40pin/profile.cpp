#include "eprom_gang_family/profile.hpp"

namespace programs::eprom16_40pin {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eprom_gang_family::four_socket_profile(
      "eprom16-40pin", {{{15, "C. Compare"}, {16, "Z. Target zone"}, {17, "8. Swapping LOW-HI byte in buffer"}},
                        "123456789TMBDPARVCZQ", "14C6D723MT"});
  p.save_screen = console::zone_save_form(11);
  p.save_screen->texts = console::save_texts("Start byte address[%05lX]: ", "End byte address[%05lX]: ", "%05lX", 5);
  console::LoadScreenForm& load = p.load_screen.emplace(console::disk_buffer_load_form());
  load.ends_at_buff_size = true;
  load.binary.prompt = "Load address [0000]: ";
  load.result = "Ok !   END BYTE ADDR. :  ";
  load.binary_start_in_words = true;
  p.intel_hex_form = console::kIntelHexLinesWrapBelowStart;
  p.srec_form = console::kSrecLinesWrapBelowStart;
  return p;
}

}  // namespace programs::eprom16_40pin
