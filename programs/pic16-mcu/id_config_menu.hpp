#pragma once
// pic16-mcu: the status box with the IDs, the configuration and the serial numbering, and
// the configuration, ID code and serial-number menu of key E.

#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

#include "console/console.hpp"
#include "pic16/id_config.hpp"
#include "pic16/module.hpp"
#include "pic16/types.hpp"

namespace programs::pic16_mcu {

// pic16-mcu's screen writes take their text as it is (its console formats nothing).
inline void text(console::Console& c, int row, int column, std::string_view s) {
  for (char ch : s) c.display_ch(row, column++, std::uint8_t(ch));
}

template <class... Args>
void formatted(console::Console& c, int row, int column, const char* format, Args... args) {
  char line[96];
  std::snprintf(line, sizeof line, format, args...);
  text(c, row, column, line);
}

struct StatusBox {
  const pic16::Working& working;
  const pic16::IdConfig& values;
  bool serial_numbering = false;
  std::uint32_t data_start = 0xD000;
};

// Rows 7 to 10 from column 40, and row 23's data-memory line.
void show_status_box(console::Console& console, const StatusBox& box);

struct IdConfigMenuHooks {
  // The device routine; nothing when no programmer is open.
  std::function<std::optional<int>(pic16::PicOp)> operate;
  std::function<bool()> serial_numbering;
  std::function<void(bool)> set_serial_numbering;
  std::function<void()> redraw;  // the status box and the target zone
  // The programmer's adaptor check (true: the adaptor fits, or the programmer has none).
  std::function<bool()> adaptor_ok;
};

// idconfig_manu: returns on CR, LF or ESC at its prompt.
void idconfig_manu(console::Console& console, const pic16::Working& working, pic16::IdConfig& values,
                   const IdConfigMenuHooks& hooks);

}  // namespace programs::pic16_mcu
