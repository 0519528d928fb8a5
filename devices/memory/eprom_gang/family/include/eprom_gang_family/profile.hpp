#pragma once
// The frame both four-socket EPROM programs share: the small frame's start-up, the main
// screen with the buffer lines, the main menu as data with the program's lines and keys.

#include <string>
#include <vector>

#include "shell/program_profile.hpp"

namespace eprom_gang_family {

struct FourSocketMenu {
  std::vector<shell::MenuLine> lines;  // after the lines both programs show (rows 4 to 14)
  std::string keys, redraw_after;
  bool ctrl_c_handler = false;  // eprom-32pin's own handler, with the reset hook and calibration
  bool buffer_structures = true;  // key 9 and the structure line; else the buffer's address
};

shell::ProgramProfile four_socket_profile(const std::string& deliverable, const FourSocketMenu& menu);
// The status zone of the blank bit, speed and supplies beside maker and type.
shell::StatusZoneLayout blank_bit_speed_status();

}  // namespace eprom_gang_family
