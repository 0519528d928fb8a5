#include "screens.hpp"

#include <array>
#include <cstdio>
#include <string>

namespace programs::pic17c4x_mcu {
namespace {

constexpr std::uint16_t kEscape = 27, kEnter = 13, kLineFeed = 10;
constexpr std::uint8_t kWindowColour = 0x3F, kErrorColour = 0x4F;

template <class... Args>
void formatted(console::Console& c, int row, int column, const char* format, Args... args) {
  char line[96];
  std::snprintf(line, sizeof line, format, args...);
  text(c, row, column, line);
}

template <class... Args>
void print(console::Console& c, const char* format, Args... args) {
  char line[96];
  std::snprintf(line, sizeof line, format, args...);
  c.vid_puts(line);
}

// A hexadecimal digit in either case.
std::optional<int> hex_digit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return std::nullopt;
}

bool leaves(std::uint16_t key) { return key == kEnter || key == kLineFeed || key == kEscape; }

// ESC waiting at the keyboard; any other key is taken and forgotten.
bool escape_pressed(console::Console& c) { return c.kb_hit() && c.getkey() == kEscape; }

bool adaptor_ok(console::Console& c, const ScreenHooks& h, int row, int column) {
  if (!h.module || h.module->check_pac() == 0) return true;
  text(c, row, column, "The PAC inserted is not correct !");
  c.put_color(row, column, row, column + 33, kErrorColour);
  c.errbeep();
  return false;
}

char shown(std::uint8_t byte) { return byte >= 32 && byte <= 126 ? char(byte) : '.'; }

// One line of 16 words from `first`, two groups of eight, each group's words as
// low-high byte pairs followed by its 16 characters.
template <class Word>
void word_line(console::Console& c, std::uint32_t first, const Word& word, const char* pair) {
  for (int group = 0; group < 2; ++group) {
    if (group == 1) c.vid_puts("\n       ");
    std::string chars;
    for (int i = 0; i < 8; ++i) {
      const std::uint16_t w = word(first + 8 * group + i);
      print(c, pair, unsigned(w & 0xFF), unsigned(w >> 8));
      chars += shown(std::uint8_t(w));
      chars += shown(std::uint8_t(w >> 8));
    }
    print(c, "  %s", chars.c_str());
  }
}

std::uint16_t buffer_word(const console::Buffer& b, std::uint32_t word) {
  return std::uint16_t((b.ReadBuffer(2 * word) & 0xFF) | (b.ReadBuffer(2 * word + 1) & 0xFF) << 8);
}

// The part's word through the module's byte reads.
std::uint16_t part_word(pic17::Pic17c4xModule& m, std::uint32_t word) {
  const int low = m.read_byte(2 * word), high = m.read_byte(2 * word + 1);
  return std::uint16_t((low & 0xFF) | (high & 0xFF) << 8);
}

}  // namespace

void text(console::Console& c, int row, int column, std::string_view s) {
  for (char ch : s) c.display_ch(row, column++, std::uint8_t(ch));
}

void configuration_box(console::Console& c, std::uint8_t fuses) {
  c.clscrn(7, 40, 10, 79);
  c.drawbox(7, 40, 10, 79, 0, " Configuration Fuses FE07 : FE00 ");
  text(c, 8, 44, " bit: 7 6 5 4   3 2 1 0 ");
  formatted(c, 9, 50, "%01X         %01X", unsigned(fuses >> 4), unsigned(fuses & 0x0F));
}

void configuration_screen(console::Console& c, const ScreenHooks& h) {
  std::uint8_t& fuses = *h.fuses;
  const auto bits = [&] {
    for (int bit = 7; bit >= 0; --bit) formatted(c, 16, 34 + 6 * (7 - bit), "%d", fuses >> bit & 1);
  };
  const auto draw = [&] {
    c.clscrn(0, 0, 11, 39);
    c.drawbox(0, 0, 11, 39, 0, " Function :");
    constexpr std::array<const char*, 10> kFunction = {
        "FWDT1,FWDT0 = ", " 10 : WDT prescale is 256.", " 01 : WDT prescale is 64.  ",
        " 11 : WDT prescale is 1.   ", " 00 : WDT is off.(normal timer)", "FPMM1,FPMM0 = ",
        " 00 : Microcontroller mode.(protected)", " 10 : Microcontroller mode.",
        " 01 : Extended Microcontroller mode. ", " 11 : Microprocessor mode. "};
    for (std::size_t i = 0; i < kFunction.size(); ++i) text(c, 1 + int(i), 1, kFunction[i]);
    c.clscrn(12, 0, 24, 79);
    c.drawbox(12, 0, 24, 79, 0, " Configuration Fuses :");
    c.put_color(12, 0, 24, 79, kWindowColour);
    text(c, 14, 1, " 1:Edit Configuration Fuses ");
    text(c, 15, 1, " 2:Read Configuration Fuses ");
    text(c, 16, 1, " 3:Program Configuration Fuses ");
    text(c, 14, 32, "bit7    6     5     4     3     2     1   bit0");
    text(c, 15, 32, "RES  FPMM1  RES  FPMM0 FWDT1 FWDT0 FOSC1 FOSC0");
    text(c, 18, 38, "FOSC1,FOSC0=00: LP oscillator mode.");
    text(c, 19, 50, "01: RC oscillator mode.");
    text(c, 20, 50, "10: XT oscillator mode.");
    text(c, 21, 50, "11: EC (external clock mode)");
    bits();
  };
  draw();
  for (;;) {
    c.clscrn(23, 1, 23, 40);
    text(c, 23, 1, "Select which number (1/2/3/<CR>)? ");
    c.locate(23, 35);
    const std::uint16_t key = c.getkey();
    if (leaves(key)) return;
    if (key != '1' && key != '2' && key != '3') continue;
    c.clscrn(18, 1, 21, 37);
    c.clscrn(23, 1, 23, 40);
    if (!adaptor_ok(c, h, 19, 1)) {
      c.getkey();
      continue;
    }
    if (key == '1') {
      text(c, 18, 1, " NOTE: Key in 2 hexadecimal digits. ");
      formatted(c, 19, 1, "current Configuration Fuses : %02hX ", static_cast<unsigned short>(fuses));
      text(c, 20, 1, "input Configuration Fuses   : ");
      c.locate(20, 31);
      std::array<char, 3> line{};
      const int count = c.getline(line, 3);
      if (count <= 0 || line[0] == char(kEscape)) continue;
      for (int i = 0; i < count; ++i)
        if (const std::optional<int> digit = hex_digit(line[std::size_t(i)])) fuses = std::uint8_t(fuses << 4 | *digit);
      bits();
      if (h.redraw) h.redraw();
    } else if (key == '2') {
      text(c, 18, 1, "Reading now...");
      h.module->operate(device::Op::Security, device::Selector{int(pic17::FuseOp::Read)});
      text(c, 19, 1, "Read ok !");
      formatted(c, 20, 1, "Configuration Fuses: %02hX ", static_cast<unsigned short>(fuses));
      c.echo_putch(7);
      bits();
      if (h.redraw) h.redraw();
    } else {
      text(c, 18, 1, "Programming now...");
      if (h.module->operate(device::Op::Security, device::Selector{int(pic17::FuseOp::Program)}) != 0) {
        text(c, 19, 1, "program configuration fuses error");
        c.errbeep();
      } else {
        text(c, 19, 1, "Program ok !");
        c.echo_putch(7);
      }
    }
  }
}

void device_display(console::Console& c, const ScreenHooks& h, const pic17::Zone& z) {
  c.clscrn(0, 0, 24, 79);
  c.locate(0, 0);
  c.vid_puts("Press <ESC> to stop displaying\n");
  c.waitms(500);
  if (!adaptor_ok(c, h, 1, 0)) {
    c.getkey();
    return;
  }
  const std::uint32_t last = z.devstart + (z.bufend >= z.bufstart ? z.bufend - z.bufstart : 0);
  h.module->read_begin(0);
  for (std::uint32_t line = z.devstart & ~0xFu; line <= last && line <= 0xFFFF; line += 16) {
    print(c, "%05lX  ", static_cast<unsigned long>(line));
    word_line(c, line, [&](std::uint32_t w) { return part_word(*h.module, w); }, "%02hX-%02hX ");
    c.vid_puts("\n");
    if (escape_pressed(c)) break;
  }
  h.module->read_end();
  c.vid_puts("\nPress any key to continue");
  c.getkey();
}

void buffer_display(console::Console& c, const console::Buffer& buffer, const pic17::Zone& z) {
  c.clscrn(0, 0, 24, 79);
  c.locate(0, 0);
  c.vid_puts("Press <ESC> to terminate display\n");
  c.waitms(500);
  const std::uint32_t held = buffer.BufferLength() / 2;
  for (std::uint32_t line = z.bufstart & ~0xFu; line <= z.bufend && line + 15 < held; line += 16) {
    print(c, "\n%05lX  ", static_cast<unsigned long>(line));
    word_line(c, line, [&](std::uint32_t w) { return buffer_word(buffer, w); }, "%02hX-%02hX ");
    if (escape_pressed(c)) break;
  }
  c.vid_puts("\nPress any key to continue");
  c.getkey();
}

void compare_screen(console::Console& c, const ScreenHooks& h, const console::Buffer& buffer, const pic17::Zone& z) {
  for (;;) {
    c.clscrn(11, 40, 23, 79);
    c.drawbox(11, 40, 23, 79, 0, " COMPARE: ");
    c.put_color(11, 40, 23, 79, kWindowColour);
    text(c, 12, 41, "Ready to compare (Y/<CR>)? ");
    c.locate(12, 68);
    const std::uint16_t key = c.getkey();
    if (leaves(key)) return;
    if (key != 'Y' && key != 'y') continue;
    if (!adaptor_ok(c, h, 13, 41)) continue;
    text(c, 13, 41, "Comparing now...");
    const std::uint32_t held = buffer.BufferLength() / 2;
    int listed = 0;
    bool stopped = false;
    h.module->read_begin(0);
    for (std::uint32_t w = z.bufstart; w <= z.bufend && w < held && !stopped; ++w) {
      const std::uint32_t address = z.devstart + (w - z.bufstart);
      if (address > 0xFFFF) break;
      const std::uint16_t part = part_word(*h.module, address), wanted = buffer_word(buffer, w);
      if (part == wanted) continue;
      if (listed == 0) {
        c.clscrn(0, 0, 24, 79);
        c.locate(0, 0);
        c.vid_puts("Error at :\n");
        c.vid_puts("Press <ESC> to terminate display\n");
        c.vid_puts("----------------------------------------------------------------------------\n");
      }
      print(c, "%04lX:%02hX-%02hX", static_cast<unsigned long>(address), unsigned(part & 0xFF), unsigned(part >> 8));
      print(c, " (%04lX:%02hX-%02hX) , ", static_cast<unsigned long>(w), unsigned(wanted & 0xFF),
            unsigned(wanted >> 8));
      if (++listed % 3 == 0) c.vid_puts("\n");
      stopped = escape_pressed(c);
    }
    h.module->read_end();
    if (listed == 0) {
      text(c, 14, 41, "Compare ok !");
      c.echo_putch(7);
      h.module->ledon();
      continue;
    }
    c.vid_puts("\n\nPress any key to back to main menu\n");
    c.getkey();
    return;
  }
}

}  // namespace programs::pic17c4x_mcu
