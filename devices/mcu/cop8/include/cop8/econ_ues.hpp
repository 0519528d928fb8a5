#pragma once
// Key E of cop8sa-mcu: the ECON option register and the eight UES bytes, read from the
// part into the buffer, edited there and programmed alone.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "cop8/cop8sa.hpp"

namespace cop8 {

// redraw: the status and target zones after the buffer changed.
void econ_ues_manu(Cop8saModule& module, const std::function<void()>& redraw);

// The ECON value an entry gives: the hexadecimal digits among its characters, in order,
// bit 7 cleared; nothing for an empty entry or Esc.
std::optional<std::uint8_t> econ_entry(std::string_view typed);

}  // namespace cop8
