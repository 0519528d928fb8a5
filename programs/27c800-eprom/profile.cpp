#include "word_eprom42_family/family.hpp"

namespace programs::_27c800_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c800-eprom");
  p.save_screen = console::zone_save_form(11);
  p.save_screen->texts = console::save_texts("Start byte address [%05lX]: ", "End byte address [%05lX]: ", "%05lX", 5);
  return p;
}

}  // namespace programs::_27c800_eprom
