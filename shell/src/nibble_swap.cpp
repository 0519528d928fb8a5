#include "shell/nibble_swap.hpp"

#include <algorithm>

#include "shell/screen_text.hpp"

namespace shell {
namespace {

constexpr std::uint16_t kLineFeed = 0x0A, kReturn = 0x0D, kEsc = 0x1B;
constexpr std::uint8_t kWindow = 0x3F, kBlinkColour = 0xAF, kBell = 0x07;

bool yes(std::uint16_t key) { return key == 'Y' || key == 'y'; }

// "swapping now..." blinking while the zone is swapped, then steady.
void swap_with_notice(NibbleSwapContext& x, int row, std::string_view notice) {
  console::Console& c = x.console;
  write_attr(c, row, 41, notice, c.options().FINVERSE, kBlinkColour);
  swap_nibbles(x.buffer, x.zone.bufstart, x.zone.bufend);
  x.zone.change_flag = 1;
  write_attr(c, row, 41, notice, c.options().NORMAL, kWindow);
}

void swapn(NibbleSwapContext& x) {
  console::Console& c = x.console;
  c.put_color(10, 40, 23, 79, kWindow);
  c.drawbox(10, 40, 23, 79, 0, " SWAPN : ");
  write_text(c, 21, 41, "<CR> back to main menu.");
  for (;;) {
    write_text(c, 11, 41, "Are you sure(Y/N) ? ");
    c.locate(11, 60);
    const std::uint16_t key = c.getkey();
    if (key == kReturn || key == kLineFeed || key == kEsc) {
      c.clscrn(10, 40, 23, 79);
      return;
    }
    if (!yes(key)) continue;
    c.clscrn(12, 41, 14, 78);
    c.locate(11, 60);
    c.echo_putch(std::uint8_t(key));
    swap_with_notice(x, 12, "swapping now...");
    write_text(c, 13, 41, "swapn ok ");
    c.echo_putch(kBell);
    if (x.redraw) x.redraw();
  }
}

void swap_data(NibbleSwapContext& x) {
  console::Console& c = x.console;
  c.put_color(11, 40, 22, 79, kWindow);
  c.drawbox(11, 40, 22, 79, 0, " SWAP DATA: ");
  write_text(c, 12, 41, "Are you sure(Y/N) ?");
  c.locate(12, 60);
  const std::uint16_t key = c.getkey();
  if (yes(key)) {
    c.echo_putch(std::uint8_t(key));
    swap_with_notice(x, 13, "swapping now... ");
    write_text(c, 14, 41, "ok ");
    c.echo_putch(kBell);
    if (x.redraw) x.redraw();
    write_text(c, 21, 41, "Press any key to back to main menu.");
    c.getkey();
  }
  c.clscrn(11, 40, 22, 79);
}

}  // namespace

void swap_nibbles(console::Buffer& buffer, std::uint32_t first, std::uint32_t last) {
  if (first > last) return;
  // The block ends below 4 GB, so a count cut to 32 bits still reaches its end.
  const auto count = std::uint32_t(std::min<std::uint64_t>(std::uint64_t(last) - first + 1, 0xFFFFFFFFu));
  for (std::uint8_t& b : buffer.bytes(first, count)) b = std::uint8_t((b << 4) | (b >> 4));
}

void nibble_swap(NibbleSwapForm form, NibbleSwapContext& context) {
  if (form == NibbleSwapForm::Swapn)
    swapn(context);
  else
    swap_data(context);
}

}  // namespace shell
