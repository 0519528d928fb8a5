#include "word_eprom42_family/family.hpp"

namespace programs::_27c800_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c800-eprom");
  p.history = console::short_header_history(5, console::kIndentedClosing);
  p.buffer_plan = shell::ladder_plan(524288, 6);
  return p;
}

}  // namespace programs::_27c800_eprom
