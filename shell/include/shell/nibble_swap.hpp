#pragma once
// Nibble swap of the target zone (main-menu key 8 of the bipolar PROM programs): after
// a confirmation the high and low nibble of every byte from bufstart to bufend change
// places. mb7100-prom asks again after each swap, 82hs-prom asks once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "shell/zone_globals.hpp"

namespace shell {

enum class NibbleSwapForm : std::uint8_t {
  Swapn,     // " SWAPN : ", repeating
  SwapData,  // " SWAP DATA: ", one question
};

// Swaps the nibbles of the bytes first..last (none when first > last, none outside the
// buffer).
void swap_nibbles(console::Buffer& buffer, std::uint32_t first, std::uint32_t last);

struct NibbleSwapContext {
  console::Console& console;
  console::Buffer& buffer;
  ZoneGlobals& zone;
  std::function<void()> redraw;  // the target zone, which computes its checksum again
};

void nibble_swap(NibbleSwapForm form, NibbleSwapContext& context);


}  // namespace shell
