// The ST62T/E65B's own main-menu screens: E the data EEPROM, L the option byte.
#include <cctype>
#include <cstdio>
#include <string_view>

#include "st62/module.hpp"

namespace st62 {
namespace {

constexpr int kColumn = 41;
constexpr std::uint16_t kCr = 0x0D, kLf = 0x0A, kEsc = 0x1B;
constexpr std::uint8_t kDone = 0x3F, kFail = 0x4F, kMonoDone = 0x07, kMonoFail = 0x70;

}  // namespace

// The key a prompt gets, folded to upper case; 0 for CR, LF or ESC.
std::uint16_t St62Module::ask(int row, int column, std::string_view prompt) {
  console_.clscrn(row, column, row, 78);
  console_.vid_display(row, column, "%.*s", int(prompt.size()), prompt.data());
  console_.locate(row, column + int(prompt.size()));
  const std::uint16_t key = console_.getkey() & 0xFF;
  if (key == kCr || key == kLf || key == kEsc) return 0;
  return std::uint16_t(std::toupper(key));
}

void St62Module::result(int row, int column, std::string_view text, bool ok) {
  console_.vid_display(row, column, "%.*s", int(text.size()), text.data());
  console_.attrib(row, column, text, ok ? kMonoDone : kMonoFail, ok ? kDone : kFail);
  if (ok) {
    ledon();
    console_.machine().stdout_put('\a');
  } else {
    console_.errbeep();
  }
}

void St62Module::eeprom_manu() {
  console_.window(11, 40, 23, 79);
  console_.clscrn(12, 41, 22, 78);
  console_.vid_display(11, 45, " EEPROM-PROGRAM : ");
  console_.vid_display(13, kColumn, " 1. Program ");
  console_.vid_display(14, kColumn, " 2. Read ");
  char text[40];
  for (;;) {
    const std::uint16_t key = ask(16, kColumn, "Select which number (1/2/<CR>)?");
    if (key == 0) return;
    if (key != '1' && key != '2') continue;
    console_.clscrn(17, kColumn, 22, 78);
    if (key == '1') {
      if (ask(17, kColumn, "Ready to program (Y/<CR>)?") != 'Y') return;
      console_.vid_display(18, kColumn, "Programming now...");
      if (eeprom_prog_st62()) {
        std::snprintf(text, sizeof text, "Program error ! at %04hX", static_cast<unsigned short>(resultadr()));
        result(19, kColumn, text, false);
        continue;
      }
      console_.vid_display(19, kColumn, "Program ok");
      console_.vid_display(20, kColumn, "Verifying now...");
      if (eeprom_verify_st62()) {
        std::snprintf(text, sizeof text, "Verify error ! at %04hX", static_cast<unsigned short>(resultadr()));
        result(21, kColumn, text, false);
      } else {
        result(21, kColumn, "Verify ok", true);
      }
    } else {
      if (ask(17, kColumn, "Ready to read (Y/<CR>)?") != 'Y') return;
      console_.vid_display(18, kColumn, "Reading now...");
      const bool ok = eeprom_read_st62() == 0;
      result(19, kColumn, ok ? "Read ok" : "Read error !", ok);
    }
  }
}

void St62Module::show_option_bits() {
  for (int bit = 7; bit >= 0; --bit) console_.display_ch(16, 21 + 8 * (7 - bit), option_ >> bit & 1 ? '1' : '0');
}

void St62Module::option_manu() {
  console_.window(12, 0, 24, 79);
  console_.clscrn(13, 1, 23, 78);
  console_.vid_display(12, 5, "  EPROM Code Option Byte: ");
  console_.vid_display(13, 2, " 1. Edit ");
  console_.vid_display(13, 16, " 2. Read ");
  console_.vid_display(13, 30, " 3. Program ");
  console_.vid_display(14, 17, " bit7       6       5       4       3       2       1       0 ");
  console_.vid_display(15, 14, "PROTECT  EXTCNTL    0       0     WDACT   DELAY   OSCIL     0 ");
  show_option_bits();
  console_.vid_display(17, 2, "*OSCIL : Oscillator Selection");
  console_.vid_display(18, 2, "*DELAY : Power-on Reset Delay");
  console_.vid_display(19, 2, "*WDACT : Watchdog Activation Selection");
  console_.vid_display(20, 2, "*EXTCNTL : External STOP Mode Control");
  console_.vid_display(21, 2, "*PROTECT : Readout Protection");
  for (;;) {
    const std::uint16_t key = ask(22, 2, "Select which number (1/2/3/<CR>)? ");
    if (key == 0) return;
    console_.clscrn(23, 1, 23, 78);
    if (key == '1') {
      console_.vid_display(23, 2, "NOTE: Key in 2 hexadecimal digits. ");
      console_.vid_display(23, 38, "input : ");
      console_.locate(23, 46);
      char line[3] = {};
      if (console_.getline(line, 3) <= 0 || line[0] == 0 || line[0] == kEsc) continue;
      std::uint8_t value = option_;
      for (const char c : std::string_view(line, std::char_traits<char>::length(line)))
        if (std::isxdigit(static_cast<unsigned char>(c))) value = std::uint8_t(value << 4 | console_.asc2hex(c));
      set_option_byte(value);
      show_option_bits();
    } else if (key == '2') {
      console_.vid_display(23, 2, "Read now...");
      option_read_st62();
      result(23, 16, "Read ok", true);
      show_option_bits();
    } else if (key == '3') {
      console_.vid_display(23, 2, "Program now...");
      const bool ok = option_prog_st62() == 0;
      result(23, 17, ok ? "Program ok" : "Program error ! ", ok);
    }
  }
}

bool St62Module::device_command(std::uint16_t key) {
  if (typno() != kE65B) return false;
  if (key == 'E') eeprom_manu();
  else if (key == 'L') option_manu();
  else return false;
  return true;
}

void draw_option_box(console::Console& console, int typno, std::uint8_t option) {
  constexpr int kTop = 8, kBottom = 10, kLeft = 40, kRight = 79;
  constexpr std::uint8_t kBox = 0x1F, kPanel = 0x7F;
  console.clscrn(kTop, kLeft, kBottom, kRight);
  if (typno != kE65B) {
    console.put_color(kTop, kLeft, kBottom, kRight, kPanel);
    return;
  }
  char line[48];
  std::snprintf(line, sizeof line, " EPROM Code Option Byte (HEX.) : %02hX", static_cast<unsigned short>(option));
  console.put_color(kTop, kLeft, kBottom, kRight, kBox);
  console.drawbox(kTop, kLeft, kBottom, kRight, 0, line);
  const std::string_view eeprom = "  DATA EEPROM : 0x3000--0x307F         ";
  console.attrib(kTop + 1, kLeft + 1, eeprom.substr(0, kRight - kLeft - 1), kBox);
}

}  // namespace st62
