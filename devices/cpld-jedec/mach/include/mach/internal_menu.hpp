#pragma once
// The Internal Use menu the MACH programs share (X then z): "<1> ID check: " toggles the
// flag the power-up reads, shown " Enable" or "Disable"; the second line shows the part's
// IDCODE through `display_id`.

#include <functional>
#include <string_view>

#include "console/console.hpp"

namespace mach {

void internal_use_menu(console::Console& console, bool& id_check, std::string_view id_line,
                       const std::function<void()>& display_id);

}  // namespace mach
