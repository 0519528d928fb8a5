#pragma once
// The main screen of the bipolar fuse-PROM programs: the small frame, the file keys, the
// type and zone, operation and compare lines, key 8 (the nibble swap) and, in 82hs-prom,
// key I for the registered types (the initialization byte).

#include <string>
#include <string_view>

#include "shell/program_profile.hpp"

namespace fuse_prom_family {

shell::ProgramProfile prom_profile(std::string name, std::string_view auto_line, std::string_view redraw_after,
                                   bool init_byte_key);

}  // namespace fuse_prom_family
