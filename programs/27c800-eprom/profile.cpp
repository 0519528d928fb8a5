#include "word_eprom42_family/family.hpp"

namespace programs::_27c800_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c800-eprom");
  p.history = console::short_header_history(5, console::kIndentedClosing);
  return p;
}

}  // namespace programs::_27c800_eprom
