#pragma once
// pic12c5xx-mcu: the ID and configuration box of the main screen, and the configuration
// and ID menu of key E with its bit-setting box.

#include <functional>

#include "console/console.hpp"
#include "pic12c5xx/image.hpp"
#include "pic12c5xx/module.hpp"

namespace programs::pic12c5xx_mcu {

// show_id_config: rows 8 to 11, columns 40 to 79.
void show_id_config(console::Console& console, const pic12c5xx::ConfigImage& image);

struct ConfigMenuHooks {
  // The device operation; nothing when no programmer is open.
  std::function<std::optional<int>(pic12c5xx::ConfigOp)> operate;
  // The fields into the buffer image, then the maker and type lines, the target zone and
  // the ID and configuration box drawn again.
  std::function<void()> apply;
};

// config_manu: returns when the user leaves with Q or ESC.
void config_manu(console::Console& console, pic12c5xx::ConfigImage& image, const ConfigMenuHooks& hooks);

}  // namespace programs::pic12c5xx_mcu
