#include "word_eprom42_family/family.hpp"
#include "shell/status_zone.hpp"

namespace programs::_27c160_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c160-eprom");
  p.selection.status = word_eprom42_family::status_layout("*TYPE: {type} {readonly}");
  return p;
}

}  // namespace programs::_27c160_eprom
