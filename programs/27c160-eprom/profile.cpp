#include "word_eprom42_family/family.hpp"

namespace programs::_27c160_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c160-eprom");
  p.save_screen = console::zone_save_form(10);
  p.save_screen->texts = console::save_texts("Start byte address [%06lX]: ", "End byte address [%06lX]: ", "%06lX", 6);
  return p;
}

}  // namespace programs::_27c160_eprom
