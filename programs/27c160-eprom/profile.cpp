#include "word_eprom42_family/family.hpp"

namespace programs::_27c160_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c160-eprom");
  p.history = console::short_header_history(6, console::kIndentedClosing);
  p.buffer_plan = shell::ladder_plan(4194304, 6);
  return p;
}

}  // namespace programs::_27c160_eprom
