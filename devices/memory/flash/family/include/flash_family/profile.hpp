#pragma once
// The frame the flash programs share: the large frame's start-up, the main screen and
// the main menu with the engineering mode's line (I, J), its own quit line, the keys
// handed to the module and the redraws.

#include <string>

#include "shell/program_profile.hpp"

namespace flash_family {

struct FlashMenuForm {
  shell::MenuLine quit_line;
  std::string device_keys;  // handed to the module
  std::string redraw_after;
};

shell::ProgramProfile flash_profile(const std::string& name, const FlashMenuForm& form);

}  // namespace flash_family
