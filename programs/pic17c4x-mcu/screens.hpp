#pragma once
// pic17c4x-mcu's screens of its own: the configuration-fuse screen (key E), the device
// and buffer displays by words (keys D and 7), the compare by words (key C), and the
// configuration box of the status zone.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "pic17/pic17c4x.hpp"

namespace programs::pic17c4x_mcu {

void text(console::Console& c, int row, int column, std::string_view s);

// " Configuration Fuses FE07 : FE00 " at rows 7-10 with the byte's two digits.
void configuration_box(console::Console& c, std::uint8_t fuses);

struct ScreenHooks {
  pic17::Pic17c4xModule* module = nullptr;
  std::uint8_t* fuses = nullptr;
  std::function<void()> redraw;  // the status box and the target zone
};

void configuration_screen(console::Console& c, const ScreenHooks& hooks);

// The words of a zone: buffer start word, end word, device start word.
void device_display(console::Console& c, const ScreenHooks& hooks, const pic17::Zone& zone);
void buffer_display(console::Console& c, const console::Buffer& buffer, const pic17::Zone& zone);
void compare_screen(console::Console& c, const ScreenHooks& hooks, const console::Buffer& buffer,
                    const pic17::Zone& zone);

}  // namespace programs::pic17c4x_mcu
